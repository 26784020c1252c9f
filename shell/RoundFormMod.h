#pragma once
namespace platform { class Form; }

namespace shell {
// Rescales the controls when the screen is not 15 twips per pixel, then clips the window
// to a rounded rectangle.
void RoundForm(platform::Form& form);
void RescaleControls(platform::Form& form);
// The splash screen's variant: shapes resized too, the window itself not.
void RescaleSplashControls(platform::Form& form);
// White 1-pixel outline along the window's region (only during the window's paint).
void FrameWindowRegion(platform::Form& form);
}
