#include "ui/gear/gear_settings.h"

#include "ui/common/utf8_text.h"
#include "ui/gear/gear_table_model.h"

#include <array>
#include <utility>

namespace velra::ui::gear {
namespace {

// Settings keys as constant data: nothing of the window runs before it opens.
constexpr QLatin1StringView kGeometryKey{"window/geometry"};
constexpr QLatin1StringView kSortColumnKey{"view/sortColumn"};
constexpr QLatin1StringView kSortOrderKey{"view/sortOrder"};
constexpr QLatin1StringView kGroupedKey{"view/groupedByChainring"};
constexpr QLatin1StringView kTargetKindKey{"view/targetKind"};
constexpr QLatin1StringView kChartShownKey{"view/chartShown"};
constexpr QLatin1StringView kChartAxisKey{"view/chartAxis"};

constexpr QLatin1StringView kChainringsKey{"setup/chainrings"};
constexpr QLatin1StringView kSprocketsKey{"setup/sprockets"};
constexpr QLatin1StringView kCircumferenceKey{"setup/circumference"};
constexpr QLatin1StringView kCrankKey{"setup/crankTenthMm"};
constexpr QLatin1StringView kCadenceKey{"setup/cadence"};
constexpr QLatin1StringView kSpeedKey{"setup/speed"};
constexpr QLatin1StringView kUnitKey{"setup/unit"};
constexpr QLatin1StringView kHubKey{"setup/hub"};
constexpr QLatin1StringView kCranksetKey{"catalogue/crankset"};
constexpr QLatin1StringView kCassetteKey{"catalogue/cassette"};
constexpr QLatin1StringView kTyreKey{"catalogue/tyre"};

constexpr QLatin1StringView kRecentKey{"files/recent"};

// The find panel's choices, numbers in the core's units; an empty value is
// "any" or "none".
constexpr QLatin1StringView kFindLowestCadenceKey{"find/lowestCadenceRpm"};
constexpr QLatin1StringView kFindTopSpeedKey{"find/topSpeedMilli"};
constexpr QLatin1StringView kFindTopCadenceKey{"find/topCadenceRpm"};
constexpr QLatin1StringView kFindRingsKey{"find/rings"};
constexpr QLatin1StringView kFindSpeedsKey{"find/speeds"};
constexpr QLatin1StringView kFindUseKey{"find/use"};
constexpr QLatin1StringView kFindDriveKey{"find/drive"};
constexpr QLatin1StringView kFindMaxStepKey{"find/maxStepTenthPercent"};
constexpr QLatin1StringView kFindDerailleurKey{"find/derailleurClass"};

// One key per climbing input, under "climb/".
QString Key(const velra::gear::ClimbFieldRange& range) {
    return QStringLiteral("climb/") + ToQString(range.key);
}

// The gear ladder: every gear by ratio, lowest first.
constexpr int kLadderColumn = GearTableModel::Ratio;

}  // namespace

ViewState ReadView(const QSettings& settings) {
    ViewState view;
    view.geometry = settings.value(kGeometryKey).toByteArray();
    view.groupedByChainring = settings.value(kGroupedKey, false).toBool();
    view.targetKind = settings.value(kTargetKindKey, 0).toInt();
    view.chartShown = settings.value(kChartShownKey, false).toBool();
    view.chartAxis = settings.value(kChartAxisKey, 0).toInt();
    view.sortColumn = settings.value(kSortColumnKey, kLadderColumn).toInt();
    if (view.sortColumn < 0 || view.sortColumn >= GearTableModel::ColumnCount)
        view.sortColumn = kLadderColumn;
    view.sortOrder = settings.value(kSortOrderKey).toInt() == static_cast<int>(Qt::DescendingOrder)
                         ? Qt::DescendingOrder
                         : Qt::AscendingOrder;
    return view;
}

void WriteView(QSettings& settings, const ViewState& view) {
    settings.setValue(kGeometryKey, view.geometry);
    settings.setValue(kGroupedKey, view.groupedByChainring);
    settings.setValue(kTargetKindKey, view.targetKind);
    settings.setValue(kChartShownKey, view.chartShown);
    settings.setValue(kChartAxisKey, view.chartAxis);
    settings.setValue(kSortColumnKey, view.sortColumn);
    settings.setValue(kSortOrderKey, static_cast<int>(view.sortOrder));
}

std::optional<SetupFormState> ReadSetupForm(const QSettings& settings) {
    if (!settings.contains(kChainringsKey)) return std::nullopt;
    SetupFormState form;
    form.chainrings = settings.value(kChainringsKey).toString();
    form.sprockets = settings.value(kSprocketsKey).toString();
    form.circumference = settings.value(kCircumferenceKey).toString();
    form.crankTenthMm = settings.value(kCrankKey, form.crankTenthMm).toInt();
    form.cadence = settings.value(kCadenceKey).toString();
    form.speed = settings.value(kSpeedKey).toString();
    form.unit = velra::gear::UnitNamed(ToUtf8(settings.value(kUnitKey).toString()));
    form.hub = settings.value(kHubKey).toString();
    form.crankset = settings.value(kCranksetKey).toString();
    form.cassette = settings.value(kCassetteKey).toString();
    form.tyre = settings.value(kTyreKey).toString();
    return form;
}

void WriteSetupForm(QSettings& settings, const SetupFormState& form) {
    settings.setValue(kChainringsKey, form.chainrings);
    settings.setValue(kSprocketsKey, form.sprockets);
    settings.setValue(kCircumferenceKey, form.circumference);
    settings.setValue(kCrankKey, form.crankTenthMm);
    settings.setValue(kCadenceKey, form.cadence);
    settings.setValue(kSpeedKey, form.speed);
    settings.setValue(kUnitKey,
                      form.unit ? ToQString(velra::gear::UnitName(*form.unit)) : QString());
    settings.setValue(kCranksetKey, form.crankset);
    settings.setValue(kCassetteKey, form.cassette);
    settings.setValue(kTyreKey, form.tyre);
    settings.setValue(kHubKey, form.hub);
}

velra::gear::ClimbInputs ReadClimbInputs(const QSettings& settings) {
    velra::gear::ClimbInputs inputs;
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        bool ok = false;
        const double value = settings.value(Key(range)).toDouble(&ok);
        if (ok) inputs.*range.member = value;
    }
    return inputs;
}

void WriteClimbInputs(QSettings& settings, const velra::gear::ClimbInputs& inputs) {
    for (const auto& range : velra::gear::kClimbFieldRanges)
        settings.setValue(Key(range), inputs.*range.member);
}

namespace {

// A whole number kept under `key`; none when it is missing or no number.
std::optional<int> KeptInt(const QSettings& settings, QLatin1StringView key) {
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QVariant IntOrEmpty(std::optional<int> value) {
    return value ? QVariant(*value) : QVariant(QString());
}

// The kept uses and drive kinds by name, so that a reordered enum reads
// them back.
constexpr std::array<std::pair<velra::gear::Use, QLatin1StringView>, 3> kUseNames{{
    {velra::gear::Use::Road, QLatin1StringView("road")},
    {velra::gear::Use::Gravel, QLatin1StringView("gravel")},
    {velra::gear::Use::Mtb, QLatin1StringView("mtb")},
}};
constexpr std::array<std::pair<velra::gear::DriveKind, QLatin1StringView>, 3> kDriveNames{{
    {velra::gear::DriveKind::Derailleur, QLatin1StringView("derailleur")},
    {velra::gear::DriveKind::Hub, QLatin1StringView("hub")},
    {velra::gear::DriveKind::Any, QLatin1StringView("any")},
}};

template <class Names>
auto Named(const Names& names, const QString& name) -> std::optional<decltype(names[0].first)> {
    for (const auto& [value, text] : names)
        if (name == text) return value;
    return std::nullopt;
}

template <class Names, class Value>
QString NameOf(const Names& names, Value value) {
    for (const auto& [v, text] : names)
        if (v == value) return text;
    return {};
}

}  // namespace

FindChoices ReadFindChoices(const QSettings& settings) {
    FindChoices choices;
    choices.lowestCadenceRpm =
        KeptInt(settings, kFindLowestCadenceKey).value_or(choices.lowestCadenceRpm);
    choices.topSpeedMilli = KeptInt(settings, kFindTopSpeedKey).value_or(choices.topSpeedMilli);
    choices.topCadenceRpm = KeptInt(settings, kFindTopCadenceKey).value_or(choices.topCadenceRpm);
    choices.rings = KeptInt(settings, kFindRingsKey);
    choices.speeds = KeptInt(settings, kFindSpeedsKey);
    choices.use = Named(kUseNames, settings.value(kFindUseKey).toString());
    choices.drive =
        Named(kDriveNames, settings.value(kFindDriveKey).toString()).value_or(choices.drive);
    choices.maxStepTenthPercent = KeptInt(settings, kFindMaxStepKey);
    choices.derailleurClass = KeptInt(settings, kFindDerailleurKey);
    return choices;
}

void WriteFindChoices(QSettings& settings, const FindChoices& choices) {
    settings.setValue(kFindLowestCadenceKey, choices.lowestCadenceRpm);
    settings.setValue(kFindTopSpeedKey, choices.topSpeedMilli);
    settings.setValue(kFindTopCadenceKey, choices.topCadenceRpm);
    settings.setValue(kFindRingsKey, IntOrEmpty(choices.rings));
    settings.setValue(kFindSpeedsKey, IntOrEmpty(choices.speeds));
    settings.setValue(kFindUseKey, choices.use ? NameOf(kUseNames, *choices.use) : QString());
    settings.setValue(kFindDriveKey, NameOf(kDriveNames, choices.drive));
    settings.setValue(kFindMaxStepKey, IntOrEmpty(choices.maxStepTenthPercent));
    settings.setValue(kFindDerailleurKey, IntOrEmpty(choices.derailleurClass));
}

QStringList ReadRecentFiles(const QSettings& settings) {
    return settings.value(kRecentKey).toStringList();
}

void WriteRecentFiles(QSettings& settings, const QStringList& files) {
    settings.setValue(kRecentKey, files);
}

}  // namespace velra::ui::gear
