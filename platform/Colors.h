#pragma once
// Colours as the window designs write them: &H00BBGGRR, or &H800000nn for a system colour.
#include <QColor>
#include <cstdint>

namespace platform {

constexpr uint32_t vbActiveTitle = 0x80000002;
constexpr uint32_t vbInactiveTitle = 0x80000003;
constexpr uint32_t vbTitleBarText = 0x80000009;
constexpr uint32_t vbInactiveTitleBarText = 0x80000013;

QColor toQColor(uint32_t vbColor);
inline QRgb toRgb(uint32_t vbColor) { return toQColor(vbColor).rgb(); }

} // namespace platform
