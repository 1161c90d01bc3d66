#include "ui/gear/gear_settings.h"

#include "ui/common/utf8_text.h"
#include "ui/gear/gear_table_model.h"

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

// The fit inputs' keys, under "fitA/" or "fitB/".
constexpr QLatin1StringView kChainstayKey{"chainstayTenthMm"};
constexpr QLatin1StringView kDerailleurClassKey{"derailleurClass"};
constexpr QLatin1StringView kDerailleurSprocketKey{"derailleurLargestSprocket"};
constexpr QLatin1StringView kDerailleurCapacityKey{"derailleurCapacity"};

QString Key(FitSetup setup, QLatin1StringView key) {
    return (setup == FitSetup::A ? QStringLiteral("fitA/") : QStringLiteral("fitB/")) + key;
}

// The whole number kept under `key` when it is one that passes `valid`.
template <class Valid>
std::optional<int> KeptInteger(const QSettings& settings, const QString& key, Valid valid) {
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    if (!ok || !valid(value)) return std::nullopt;
    return value;
}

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

velra::gear::FitInputs ReadFitInputs(const QSettings& settings, FitSetup setup) {
    using velra::gear::FitField;
    using velra::gear::FitFieldRange;
    const auto within = [](FitField field) {
        return [field](int value) { return FitFieldRange(field).contains(value); };
    };
    velra::gear::FitInputs inputs;
    if (const auto chainstay =
            KeptInteger(settings, Key(setup, kChainstayKey), within(FitField::Chainstay)))
        inputs.chainstayTenthMm = *chainstay;
    const auto chosen =
        KeptInteger(settings, Key(setup, kDerailleurClassKey), within(FitField::DerailleurClass));
    const auto sprocket = KeptInteger(settings, Key(setup, kDerailleurSprocketKey),
                                      within(FitField::LargestSprocketMax));
    const auto capacity =
        KeptInteger(settings, Key(setup, kDerailleurCapacityKey), within(FitField::Capacity));
    if (chosen)
        inputs.derailleur = velra::gear::CatalogueDerailleur{*chosen};
    else if (sprocket && capacity)
        inputs.derailleur = velra::gear::TypedDerailleur{*sprocket, *capacity};
    return inputs;
}

void WriteFitInputs(QSettings& settings, FitSetup setup, const velra::gear::FitInputs& inputs) {
    settings.setValue(Key(setup, kChainstayKey), inputs.chainstayTenthMm);
    const auto* chosen = std::get_if<velra::gear::CatalogueDerailleur>(&inputs.derailleur);
    const auto* typed = std::get_if<velra::gear::TypedDerailleur>(&inputs.derailleur);
    // A key that no longer applies goes, so that it cannot come back.
    if (chosen)
        settings.setValue(Key(setup, kDerailleurClassKey), chosen->index);
    else
        settings.remove(Key(setup, kDerailleurClassKey));
    if (typed) {
        settings.setValue(Key(setup, kDerailleurSprocketKey), typed->largestSprocketMax);
        settings.setValue(Key(setup, kDerailleurCapacityKey), typed->capacity);
    } else {
        settings.remove(Key(setup, kDerailleurSprocketKey));
        settings.remove(Key(setup, kDerailleurCapacityKey));
    }
}

QStringList ReadRecentFiles(const QSettings& settings) {
    return settings.value(kRecentKey).toStringList();
}

void WriteRecentFiles(QSettings& settings, const QStringList& files) {
    settings.setValue(kRecentKey, files);
}

}  // namespace velra::ui::gear
