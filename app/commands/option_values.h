#pragma once
// The values of a gear command's options, read by the core's own readers
// with "." as the decimal mark, and refused in one line that names the option
// and what it accepts.
//
// "." and only "." on the command line, whatever the locale, although the
// window also takes the locale's mark: a script must mean the same on every
// machine it runs on, and under a comma locale "5,5" would otherwise read
// as 5.5 on one machine and be refused on the next; a tooth list takes the
// comma as a separator, too.
#include "app/command_line.h"
#include "app/commands/arguments.h"
#include "app/commands/command_texts.h"
#include "core/gear/catalogue/catalogue.h"
#include "core/gear/climb/inputs.h"
#include "core/gear/find/inputs.h"
#include "core/gear/setup.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velra::app {

// The command line's decimal mark.
inline constexpr char kCommandLineSeparator = '.';

// A refusal of the command line: the one line for standard error. Thrown
// where a value is found wanting and caught once where the command runs, so
// that a command stops at its first problem wherever it is found.
struct UsageError {
    QString line;
};

enum class OutputFormat : std::uint8_t { Text, Tsv, Csv, Json };

// A word an option takes and what it stands for.
template <class T>
struct NamedValue {
    std::string_view name;
    T value;
};

inline constexpr NamedValue<OutputFormat> kFormats[] = {{"text", OutputFormat::Text},
                                                        {"tsv", OutputFormat::Tsv},
                                                        {"csv", OutputFormat::Csv},
                                                        {"json", OutputFormat::Json}};
// The word for a filter that lets everything pass.
inline constexpr std::string_view kAny = "any";
inline constexpr NamedValue<std::optional<gear::Use>> kUses[] = {{"road", gear::Use::Road},
                                                                 {"gravel", gear::Use::Gravel},
                                                                 {"mtb", gear::Use::Mtb},
                                                                 {kAny, std::nullopt}};
inline constexpr NamedValue<gear::DriveKind> kDrives[] = {
    {"derailleur", gear::DriveKind::Derailleur},
    {"hub", gear::DriveKind::Hub},
    {kAny, gear::DriveKind::Any}};

// What an option accepts, as its refusal and the help say it: the window's
// own sentence for what the window reads, else the range or the words.
// `unit`: the unit of a speed's range.
QString AcceptedBy(Option option, const CommandTexts& texts, gear::SpeedUnit unit);

class OptionValues {
  public:
    OptionValues(GearCommand command, GivenOptions given, const CommandTexts& texts);

    bool Has(Option option) const;
    // The text given, or none.
    const std::string* Text(Option option) const;
    const CommandTexts& Texts() const { return texts_; }

    // Refusals: the option's value with why it is refused, an option that
    // must be given, two that exclude each other.
    [[noreturn]] void Refuse(Option option, const QString& why) const;
    [[noreturn]] void RefuseMissing(Option option, gear::SpeedUnit unit) const;
    void RefuseBoth(Option first, Option second) const;

    // Each is none when the option is not given.
    std::optional<std::vector<int>> Teeth(Option option, gear::SetupField field) const;
    // A value of a set-up field in the field's unit (thousandths of `unit`
    // for a speed), on its step.
    std::optional<int> SetupValue(Option option, gear::SetupField field,
                                  gear::SpeedUnit unit) const;
    std::optional<double> ClimbValue(Option option, gear::ClimbField field) const;
    // The chainstay in tenths of a millimetre, or a derailleur's capacity or
    // largest sprocket in teeth, read as the fit panel reads its fields.
    std::optional<int> FitValue(Option option) const;
    // The largest step in tenths of a per cent, read as the find panel reads
    // it; none as well for an empty text, which accepts every step.
    std::optional<int> MaxStep() const;
    // A whole number within `valid`.
    std::optional<int> WholeNumber(Option option, gear::IntRange valid) const;
    // A whole number within `valid`, or none for "any".
    std::optional<int> WholeNumberOrAny(Option option, gear::IntRange valid) const;
    std::optional<gear::TyreSize> Tyre() const;
    // The place in DerailleurClasses() of the class whose key is given; a
    // key of no class, of a class since split or of one that rates nothing
    // is refused.
    std::optional<int> DerailleurClass() const;
    const gear::Hub* Hub() const;
    std::optional<gear::SpeedUnit> Unit() const;

    template <class T, std::size_t N>
    std::optional<T> Named(Option option, const NamedValue<T> (&names)[N]) const {
        const std::string* text = Text(option);
        if (text == nullptr) return std::nullopt;
        for (const NamedValue<T>& named : names)
            if (named.name == *text) return named.value;
        Refuse(option, AcceptedBy(option, texts_, gear::SpeedUnit::Kmh));
    }

  private:
    GearCommand command_;
    GivenOptions given_;
    const CommandTexts& texts_;
};

}  // namespace velra::app
