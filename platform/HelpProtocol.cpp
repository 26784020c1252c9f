/*
 * Builds and checks the one-line messages between the game and its help viewer. helpPlace writes a
 * request's place, and isHelpPlace accepts only text in exactly that form. helpReportLine writes
 * the viewer's answer, and parseHelpReport reads it back from a line without its break, returning
 * nothing for any other text.
 */
#include "platform/HelpProtocol.h"

#include <algorithm>

namespace platform {

namespace {

constexpr QByteArrayView kContents = "contents";
constexpr QByteArrayView kContext = "context-";
constexpr QByteArrayView kPage = "page ";
constexpr QByteArrayView kMessage = "message";

} // namespace

QString helpPlace(bool context, quint64 contextId)
{
    return context ? QString::fromLatin1(kContext) + QString::number(contextId) : QString::fromLatin1(kContents);
}

bool isHelpPlace(QByteArrayView text)
{
    if (text == kContents)
        return true;
    if (!text.startsWith(kContext))
        return false;
    // The digit rule gives each id one spelling, the one helpPlace writes: "context-0" passes,
    // "context-07" fails, and 20 digits cover the largest 64-bit id.
    const QByteArrayView digits = text.sliced(kContext.size());
    // The decimal digits of a 64-bit context id, as helpPlace writes them.
    return !digits.isEmpty() && digits.size() <= 20 && (digits.size() == 1 || digits.front() != '0') &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

QByteArray helpReportLine(const HelpReport& report)
{
    return (report.page ? kPage.toByteArray() + report.place.toLatin1() : kMessage.toByteArray()) + '\n';
}

std::optional<HelpReport> parseHelpReport(QByteArrayView line)
{
    if (line == kMessage)
        return HelpReport{};
    // For example, "page context-12" gives {true, "context-12"}.
    if (line.startsWith(kPage) && isHelpPlace(line.sliced(kPage.size())))
        return HelpReport{true, QString::fromLatin1(line.sliced(kPage.size()))};
    return std::nullopt;
}

} // namespace platform
