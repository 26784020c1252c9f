#pragma once
// A card game's options in its settings section: each key read at load into its option,
// a copy of the option kept as read, and at the unload only the keys whose option changed
// written back (into "SETTINGS", and into an active profile's section too), all in the
// table's order. Each program gives its own table of keys.
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace cardgames {

struct OptionKey {
    QString key;
    QString defaultText;                     // used when the key is missing
    std::variant<bool*, int16_t*> option;    // a switch ("True"/"False") or a number
};

class CardSettings {
public:
    explicit CardSettings(std::vector<OptionKey> keys) : m_keys(std::move(keys)) {}

    // Reads every key from PlayerSection of IniPath; text that does not convert leaves the
    // option as it was.
    void Read() const;
    // The load copies: each option as it is now.
    void TakeLoadCopies();
    // Writes the keys whose option differs from its load copy, through shell::SaveOption.
    void WriteChanged() const;

private:
    std::vector<OptionKey> m_keys;
    std::vector<std::variant<bool, int16_t>> m_atLoad;
};

} // namespace cardgames
