#include "ui/gear/setup_form.h"

#include "core/gear/catalogue/catalogue.h"
#include "core/gear/speed_text.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/teeth_list_validator.h"
#include "ui/gear/texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSettings>

#include <algorithm>

namespace velra::ui::gear {

namespace {

using velra::gear::IntRange;
using velra::gear::Setup;
using velra::gear::SpeedUnit;

// Columns of the form's grid.
constexpr int kCaptionColumn = 0;
constexpr int kEditColumn = 1;
constexpr int kChoiceCaptionColumn = 2;
// Empty: the room to spare stays right of the controls.
constexpr int kSpareColumn = 4;

// Each row of controls has a row under it for its field's message, so that a
// message takes the form's height, never more width: the window keeps its
// size while the rider types. A row whose message is hidden takes no room.
constexpr int ControlRow(int row) { return 2 * row; }
constexpr int MessageRow(int row) { return 2 * row + 1; }

// Setting keys of the fields and the catalogue choices.
constexpr QLatin1StringView kChainringsKey{"setup/chainrings"};
constexpr QLatin1StringView kSprocketsKey{"setup/sprockets"};
constexpr QLatin1StringView kCircumferenceKey{"setup/circumference"};
constexpr QLatin1StringView kCrankKey{"setup/crankTenthMm"};
constexpr QLatin1StringView kCadenceKey{"setup/cadence"};
constexpr QLatin1StringView kSpeedKey{"setup/speed"};
constexpr QLatin1StringView kUnitKey{"setup/unit"};
constexpr QLatin1StringView kCranksetKey{"catalogue/crankset"};
constexpr QLatin1StringView kCassetteKey{"catalogue/cassette"};
constexpr QLatin1StringView kTyreKey{"catalogue/tyre"};
constexpr QLatin1StringView kHubKey{"setup/hub"};
// The hub list's entry for a derailleur or single-speed set-up.
constexpr int kNoHub = -1;

QIntValidator* WholeNumbers(IntRange range, QObject* parent) {
    auto* validator = new QIntValidator(range.min, range.max, parent);
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(plain);
    return validator;
}

// The counts of a tooth list, largest or smallest first, as the catalogue
// writes them; the text unchanged when it is not a valid list.
QString Normalised(const QLineEdit* edit, bool ascending) {
    const auto* validator = qobject_cast<const TeethListValidator*>(edit->validator());
    auto teeth = validator->Parse(edit->text());
    if (!teeth) return edit->text();
    if (ascending) {
        std::sort(teeth->begin(), teeth->end());
    } else {
        std::sort(teeth->begin(), teeth->end(), std::greater<>());
    }
    return TeethText(*teeth);
}

template <class Entry>
QString Choice(const Entry& entry) {
    return ToQString(velra::gear::Label(entry)) + QStringLiteral("   ") +
           ToQString(velra::gear::SequenceText(entry));
}

template <std::size_t N>
std::vector<int> Teeth(const std::array<std::uint8_t, N>& counts, int count) {
    return {counts.begin(), counts.begin() + count};
}

void SelectQuietly(QComboBox* combo, int index) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
}

// Keeps the current entry while it matches `value`; else selects the first
// entry that matches, when `recognise` allows it, or the "none" entry at 0.
void SelectMatching(QComboBox* combo, const QString& value, bool recognise) {
    if (combo->currentIndex() > 0 && combo->currentData().toString() == value) return;
    const int found = recognise ? combo->findData(value) : -1;
    SelectQuietly(combo, found > 0 ? found : 0);
}

}  // namespace

SetupForm::SetupForm(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(kSpareColumn, 1);

    using namespace velra::gear;
    chainrings_ =
        AddField(grid, 0, QStringLiteral("chainrings"), Texts::tr("チェーンリング(&C) (T):"),
                 Texts::tr("チェーンリングの歯数"), SetupFieldMessage(SetupField::Chainrings));
    chainrings_.edit->setValidator(new TeethListValidator(kMaxChainrings, kChainringTeeth, this));
    cranksets_ = AddCombo(grid, 0, kChoiceCaptionColumn, QStringLiteral("cranksets"),
                          Texts::tr("クランクセット(&N):"), Texts::tr("クランクセットのカタログ"));

    sprockets_ =
        AddField(grid, 1, QStringLiteral("sprockets"), Texts::tr("スプロケット(&S) (T):"),
                 Texts::tr("スプロケットの歯数"), SetupFieldMessage(SetupField::Sprockets));
    sprockets_.edit->setValidator(new TeethListValidator(kMaxSprockets, kSprocketTeeth, this));
    cassettes_ = AddCombo(grid, 1, kChoiceCaptionColumn, QStringLiteral("cassettes"),
                          Texts::tr("カセット(&A):"), Texts::tr("カセットのカタログ"));

    circumference_ =
        AddField(grid, 2, QStringLiteral("circumference"), Texts::tr("タイヤ周長(&W) (mm):"),
                 Texts::tr("タイヤ周長 (mm)"), SetupFieldMessage(SetupField::Circumference));
    circumference_.edit->setValidator(WholeNumbers(kCircumferenceMm, this));
    tyres_ = AddCombo(grid, 2, kChoiceCaptionColumn, QStringLiteral("tyres"),
                      Texts::tr("タイヤ(&Y):"), Texts::tr("タイヤサイズ"));

    crank_ = AddCombo(grid, 3, kCaptionColumn, QStringLiteral("crank"),
                      Texts::tr("クランク長(&K) (mm):"), Texts::tr("クランク長 (mm)"));
    hub_ = AddCombo(grid, 3, kChoiceCaptionColumn, QStringLiteral("hub"),
                    Texts::tr("内装変速(&J):"), Texts::tr("内装変速ハブ"));
    hubMessage_ = new QLabel(SetupFieldMessage(SetupField::HubRatios), this);
    hubMessage_->setObjectName(QStringLiteral("hubMessage"));
    LookLikeProblemMessage(hubMessage_);
    hubMessage_->setVisible(false);
    grid->addWidget(hubMessage_, 4, kChoiceCaptionColumn, 1, 3);
    for (int tenths = kCrankTenthMm.min; tenths <= kCrankTenthMm.max; tenths += kCrankStepTenthMm)
        crank_->addItem(FigureText({tenths, 1}), tenths);
    crank_->setCurrentIndex(crank_->findData(Setup{}.crankTenthMm));

    cadence_ = AddField(grid, 4, QStringLiteral("cadence"), Texts::tr("ケイデンス(&D) (rpm):"),
                        Texts::tr("ケイデンス (rpm)"), SetupFieldMessage(SetupField::Cadence));
    cadence_.edit->setValidator(WholeNumbers(kCadenceRpm, this));
    cadence_.edit->setText(QString::number(Setup{}.cadenceRpm));

    speed_ = AddField(grid, 5, QStringLiteral("speed"), Texts::tr("速度(&P):"), Texts::tr("速度"),
                      SetupFieldMessage(SetupField::Speed));
    speed_.edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,3}([.,]\\d{0,%1})?").arg(kTypedSpeedDecimals)),
        this));
    unit_ = AddCombo(grid, 5, kChoiceCaptionColumn, QStringLiteral("unit"), Texts::tr("単位(&U):"),
                     Texts::tr("速度の単位"));
    for (const SpeedUnit unit : {SpeedUnit::Kmh, SpeedUnit::Mph})
        unit_->addItem(UnitText(unit), static_cast<int>(unit));

    import_ = new QPushButton(Texts::tr("メイン画面から取り込む"), this);
    import_->setObjectName(QStringLiteral("importButton"));
    grid->addWidget(import_, ControlRow(6), kEditColumn, 1, 2);

    // The defaults of a set-up until the main window's or the stored one
    // is taken.
    const Setup defaults;
    chainrings_.edit->setText(TeethText(defaults.chainrings));
    sprockets_.edit->setText(TeethText(defaults.sprockets));
    circumference_.edit->setText(QString::number(defaults.circumferenceMm));
    speed_.edit->setText(ToQString(SpeedText(defaults.speedMilli)));

    FillCatalogues();
    MatchCatalogues();
    WireEvents();
    FieldEdited();
}

SetupForm::Field SetupForm::AddField(QGridLayout* grid, int row, const QString& name,
                                     const QString& caption, const QString& accessibleName,
                                     const QString& rangeMessage) {
    Field field;
    auto* label = new QLabel(caption, this);
    field.edit = new QLineEdit(this);
    field.edit->setObjectName(name);
    // Wide enough for thirteen two-digit counts.
    field.edit->setMinimumWidth(field.edit->fontMetrics().horizontalAdvance(QStringLiteral("00-")) *
                                13);
    field.edit->setAccessibleName(accessibleName);
    label->setBuddy(field.edit);
    field.message = new QLabel(this);
    field.message->setObjectName(name + QStringLiteral("Message"));
    field.message->setText(rangeMessage);
    LookLikeProblemMessage(field.message);
    field.message->setWordWrap(true);
    field.message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    field.message->setVisible(false);
    grid->addWidget(label, ControlRow(row), kCaptionColumn);
    grid->addWidget(field.edit, ControlRow(row), kEditColumn);
    grid->addWidget(field.message, MessageRow(row), kEditColumn, 1, -1);
    return field;
}

QComboBox* SetupForm::AddCombo(QGridLayout* grid, int row, int column, const QString& name,
                               const QString& caption, const QString& accessibleName) {
    auto* label = new QLabel(caption, this);
    auto* combo = new QComboBox(this);
    label->setBuddy(combo);
    grid->addWidget(label, ControlRow(row), column);
    combo->setObjectName(name);
    combo->setAccessibleName(accessibleName);
    // The list shows each entry in full; the closed box need not be as wide.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(32);
    grid->addWidget(combo, ControlRow(row), column + 1);
    return combo;
}

void SetupForm::FillCatalogues() {
    cranksets_->addItem(Texts::tr("(カタログから選ぶ)"));
    for (const auto& crankset : velra::gear::Cranksets())
        cranksets_->addItem(Choice(crankset), TeethText(Teeth(crankset.teeth, crankset.rings)));
    cassettes_->addItem(Texts::tr("(カタログから選ぶ)"));
    for (const auto& cassette : velra::gear::Cassettes())
        cassettes_->addItem(Choice(cassette), TeethText(Teeth(cassette.teeth, cassette.speeds)));
    hub_->addItem(Texts::tr("(なし)"), kNoHub);
    const auto hubs = velra::gear::Hubs();
    for (std::size_t i = 0; i < hubs.size(); ++i)
        hub_->addItem(Choice(hubs[i]), static_cast<int>(i));
    tyres_->addItem(Texts::tr("(周長を直接入力)"));
    for (const auto& tyre : velra::gear::Tyres()) {
        const int circumference = velra::gear::Circumference(tyre);
        tyres_->addItem(
            Texts::tr("%1   %2 mm").arg(ToQString(velra::gear::Label(tyre))).arg(circumference),
            QString::number(circumference));
    }
}

void SetupForm::WireEvents() {
    for (const Field* field : {&chainrings_, &sprockets_, &circumference_, &cadence_, &speed_}) {
        connect(field->edit, &QLineEdit::textChanged, this, &SetupForm::FieldEdited);
    }
    connect(sprockets_.edit, &QLineEdit::editingFinished, this, &SetupForm::SortSprockets);
    connect(cranksets_, &QComboBox::activated, this,
            [this] { TakeCatalogueEntry(cranksets_, chainrings_.edit); });
    connect(cassettes_, &QComboBox::activated, this,
            [this] { TakeCatalogueEntry(cassettes_, sprockets_.edit); });
    connect(tyres_, &QComboBox::activated, this,
            [this] { TakeCatalogueEntry(tyres_, circumference_.edit); });
    connect(crank_, &QComboBox::currentIndexChanged, this, &SetupForm::FieldEdited);
    connect(unit_, &QComboBox::currentIndexChanged, this, &SetupForm::FieldEdited);
    connect(hub_, &QComboBox::currentIndexChanged, this, &SetupForm::FieldEdited);
    connect(import_, &QPushButton::clicked, this, &SetupForm::ImportRequested);
}

std::optional<Setup> SetupForm::CurrentSetup() const {
    const auto* rings = qobject_cast<const TeethListValidator*>(chainrings_.edit->validator());
    const auto* cogs = qobject_cast<const TeethListValidator*>(sprockets_.edit->validator());
    auto chainrings = rings->Parse(chainrings_.edit->text());
    auto sprockets = cogs->Parse(sprockets_.edit->text());
    const auto speed = velra::gear::ParseSpeedMilli(ToUtf8(speed_.edit->text()));
    if (!chainrings || !sprockets || !speed || !circumference_.edit->hasAcceptableInput() ||
        !cadence_.edit->hasAcceptableInput())
        return std::nullopt;
    Setup setup;
    setup.chainrings = std::move(*chainrings);
    setup.sprockets = std::move(*sprockets);
    setup.circumferenceMm = circumference_.edit->text().toInt();
    setup.crankTenthMm = crank_->currentData().toInt();
    setup.cadenceRpm = cadence_.edit->text().toInt();
    setup.speedMilli = *speed;
    setup.unit = static_cast<SpeedUnit>(unit_->currentData().toInt());
    if (const int hub = hub_->currentData().toInt(); hub != kNoHub)
        setup.hubRatioMilli = velra::gear::Hubs()[static_cast<std::size_t>(hub)].Ratios();
    if (velra::gear::Validate(setup)) return std::nullopt;
    return setup;
}

void SetupForm::FieldEdited() {
    if (settingFields_) return;
    const auto speed = velra::gear::ParseSpeedMilli(ToUtf8(speed_.edit->text()));
    const auto showValidity = [](const Field& field, bool valid) {
        field.message->setVisible(!valid);
        field.edit->setAccessibleDescription(valid ? QString() : field.message->text());
        LookLikeProblem(field.edit, !valid);
    };
    showValidity(chainrings_, chainrings_.edit->hasAcceptableInput());
    showValidity(sprockets_, sprockets_.edit->hasAcceptableInput());
    showValidity(circumference_, circumference_.edit->hasAcceptableInput());
    showValidity(cadence_, cadence_.edit->hasAcceptableInput());
    showValidity(speed_, speed && velra::gear::kSpeedMilli.contains(*speed));
    // A hub takes one chainring and one sprocket; the fields may each be
    // valid and still not fit it.
    const auto* rings = qobject_cast<const TeethListValidator*>(chainrings_.edit->validator());
    const auto* cogs = qobject_cast<const TeethListValidator*>(sprockets_.edit->validator());
    const auto chainrings = rings->Parse(chainrings_.edit->text());
    const auto sprockets = cogs->Parse(sprockets_.edit->text());
    const bool hubMisfit =
        hub_->currentData().toInt() != kNoHub &&
        ((chainrings && chainrings->size() != 1) || (sprockets && sprockets->size() != 1));
    hubMessage_->setVisible(hubMisfit);
    hub_->setAccessibleDescription(hubMisfit ? hubMessage_->text() : QString());
    MatchCatalogues();

    const auto setup = CurrentSetup();
    if (!setup || setup == announced_) return;
    announced_ = setup;
    emit SetupChanged(*setup);
}

void SetupForm::TakeCatalogueEntry(QComboBox* combo, QLineEdit* edit) {
    if (combo->currentIndex() <= 0) return;
    edit->setText(combo->currentData().toString());
}

// A field that is not valid leaves its list as it was: bad input changes
// nothing but its own field and message.
void SetupForm::MatchCatalogues() {
    if (chainrings_.edit->hasAcceptableInput())
        SelectMatching(cranksets_, Normalised(chainrings_.edit, false), true);
    if (sprockets_.edit->hasAcceptableInput())
        SelectMatching(cassettes_, Normalised(sprockets_.edit, true), true);
    if (circumference_.edit->hasAcceptableInput())
        // A typed circumference names no tyre, even when one rolls that far.
        SelectMatching(tyres_, circumference_.edit->text(), false);
}

void SetupForm::SortSprockets() {
    if (!sprockets_.edit->hasAcceptableInput()) return;
    const QString sorted = Normalised(sprockets_.edit, true);
    if (sorted != sprockets_.edit->text()) sprockets_.edit->setText(sorted);
}

void SetupForm::Import(const Drivetrain& drivetrain) {
    // All fields first, then one announcement: a set-up half taken is never shown.
    settingFields_ = true;
    chainrings_.edit->setText(ToQString(drivetrain.chainrings));
    sprockets_.edit->setText(ToQString(drivetrain.sprockets));
    if (const auto circumference = velra::gear::CircumferenceOf(drivetrain))
        circumference_.edit->setText(ToQString(*circumference));
    if (const auto speed = velra::gear::SpeedOf(drivetrain)) {
        speed_.edit->setText(ToQString(*speed));
        unit_->setCurrentIndex(unit_->findData(static_cast<int>(SpeedUnit::Kmh)));
    }
    settingFields_ = false;
    FieldEdited();
}

void SetupForm::Show(const Setup& setup) {
    settingFields_ = true;
    chainrings_.edit->setText(TeethText(setup.chainrings));
    sprockets_.edit->setText(TeethText(setup.sprockets));
    circumference_.edit->setText(QString::number(setup.circumferenceMm));
    crank_->setCurrentIndex(crank_->findData(setup.crankTenthMm));
    cadence_.edit->setText(QString::number(setup.cadenceRpm));
    speed_.edit->setText(ToQString(velra::gear::SpeedText(setup.speedMilli)));
    unit_->setCurrentIndex(unit_->findData(static_cast<int>(setup.unit)));
    const velra::gear::Hub* hub = velra::gear::FindHub(setup.hubRatioMilli);
    hub_->setCurrentIndex(hub ? hub_->findData(static_cast<int>(hub - velra::gear::Hubs().data()))
                              : 0);
    settingFields_ = false;
    FieldEdited();
}

void SetupForm::Save(QSettings& settings) const {
    const auto setup = CurrentSetup();
    if (!setup) return;
    settings.setValue(kChainringsKey, chainrings_.edit->text());
    settings.setValue(kSprocketsKey, sprockets_.edit->text());
    settings.setValue(kCircumferenceKey, setup->circumferenceMm);
    settings.setValue(kCrankKey, setup->crankTenthMm);
    settings.setValue(kCadenceKey, setup->cadenceRpm);
    settings.setValue(kSpeedKey, ToQString(velra::gear::SpeedText(setup->speedMilli)));
    settings.setValue(kUnitKey, ToQString(velra::gear::UnitName(setup->unit)));
    settings.setValue(kCranksetKey,
                      cranksets_->currentIndex() > 0 ? cranksets_->currentText() : QString());
    settings.setValue(kCassetteKey,
                      cassettes_->currentIndex() > 0 ? cassettes_->currentText() : QString());
    settings.setValue(kTyreKey, tyres_->currentIndex() > 0 ? tyres_->currentText() : QString());
    settings.setValue(kHubKey, hub_->currentIndex() > 0 ? hub_->currentText() : QString());
}

bool SetupForm::Restore(const QSettings& settings) {
    if (!settings.contains(kChainringsKey)) return false;
    settingFields_ = true;
    crank_->setCurrentIndex(
        std::max(0, crank_->findData(settings.value(kCrankKey, Setup{}.crankTenthMm).toInt())));
    // A unit the settings do not name is the first, km/h.
    const auto unit = velra::gear::UnitNamed(ToUtf8(settings.value(kUnitKey).toString()));
    unit_->setCurrentIndex(unit ? unit_->findData(static_cast<int>(*unit)) : 0);
    hub_->setCurrentIndex(std::max(0, hub_->findText(settings.value(kHubKey).toString())));
    // The stored choices first, so that matching the fields keeps them when
    // two entries share a sequence.
    SelectQuietly(cranksets_,
                  std::max(0, cranksets_->findText(settings.value(kCranksetKey).toString())));
    SelectQuietly(cassettes_,
                  std::max(0, cassettes_->findText(settings.value(kCassetteKey).toString())));
    SelectQuietly(tyres_, std::max(0, tyres_->findText(settings.value(kTyreKey).toString())));
    chainrings_.edit->setText(settings.value(kChainringsKey).toString());
    sprockets_.edit->setText(settings.value(kSprocketsKey).toString());
    circumference_.edit->setText(settings.value(kCircumferenceKey).toString());
    cadence_.edit->setText(settings.value(kCadenceKey).toString());
    speed_.edit->setText(settings.value(kSpeedKey).toString());
    settingFields_ = false;
    FieldEdited();
    return true;
}

}  // namespace velra::ui::gear
