/*
 * Loads a table of options from the player section, keeps each option's value as loaded, and later
 * writes back only those that differ. Read must come before TakeLoadCopies so the copies hold the
 * loaded values; WriteChanged pairs key i with copy i, so the table must not change in between.
 */
#include "CardSettings.h"

#include "shell/Globals.h"
#include "shell/OptionText.h"
#include "shell/ProfileKeys.h"
#include "shell/iniFileModule.h"

namespace cardgames {

namespace {

std::variant<bool, int16_t> valueOf(const std::variant<bool*, int16_t*>& option)
{
    return std::visit([](auto* p) -> std::variant<bool, int16_t> { return *p; }, option);
}

QString textOf(const std::variant<bool, int16_t>& value)
{
    if (const bool* b = std::get_if<bool>(&value))
        return shell::BoolText(*b);
    return QString::number(std::get<int16_t>(value));
}

} // namespace

void CardSettings::Read() const
{
    for (const OptionKey& k : m_keys) {
        const QString text = shell::ReadIni(shell::IniPath, shell::PlayerSection, k.key, k.defaultText);
        if (bool* const* b = std::get_if<bool*>(&k.option))
            shell::ConvertBool(text, **b);
        else
            shell::ConvertInt16(text, *std::get<int16_t*>(k.option));
    }
}

void CardSettings::TakeLoadCopies()
{
    // Cleared first, so a repeated call replaces the copies rather than appending to them.
    m_atLoad.clear();
    for (const OptionKey& k : m_keys)
        m_atLoad.push_back(valueOf(k.option));
}

void CardSettings::WriteChanged() const
{
    for (size_t i = 0; i < m_keys.size() && i < m_atLoad.size(); ++i) {
        const auto now = valueOf(m_keys[i].option);
        if (now != m_atLoad[i])
            shell::SaveOption(m_keys[i].key, textOf(now));
    }
}

} // namespace cardgames
