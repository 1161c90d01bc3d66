#include "ui/gear/setup_form.h"

#include "core/gear/speed_text.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/catalogue_lists.h"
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
    FillCranksets(*cranksets_);
    FillCassettes(*cassettes_);
    FillHubs(*hub_);
    FillTyres(*tyres_);
}

void SetupForm::WireEvents() {
    for (const Field* field : {&chainrings_, &sprockets_, &circumference_, &cadence_, &speed_}) {
        connect(field->edit, &QLineEdit::textChanged, this, &SetupForm::FieldEdited);
    }
    connect(sprockets_.edit, &QLineEdit::editingFinished, this, &SetupForm::SortSprockets);
    connect(cranksets_, &QComboBox::activated, this,
            [this] { TakeEntry(*cranksets_, *chainrings_.edit); });
    connect(cassettes_, &QComboBox::activated, this,
            [this] { TakeEntry(*cassettes_, *sprockets_.edit); });
    connect(tyres_, &QComboBox::activated, this,
            [this] { TakeEntry(*tyres_, *circumference_.edit); });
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
    if (const velra::gear::Hub* hub = ChosenHub(*hub_)) setup.hubRatioMilli = hub->Ratios();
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
        ChosenHub(*hub_) != nullptr &&
        ((chainrings && chainrings->size() != 1) || (sprockets && sprockets->size() != 1));
    hubMessage_->setVisible(hubMisfit);
    hub_->setAccessibleDescription(hubMisfit ? hubMessage_->text() : QString());
    MatchCatalogues();

    const auto setup = CurrentSetup();
    if (!setup || setup == announced_) return;
    announced_ = setup;
    emit SetupChanged(*setup);
}

// A field that is not valid leaves its list as it was: bad input changes
// nothing but its own field and message.
void SetupForm::MatchCatalogues() {
    if (chainrings_.edit->hasAcceptableInput())
        SelectMatching(*cranksets_, Normalised(chainrings_.edit, false), true);
    if (sprockets_.edit->hasAcceptableInput())
        SelectMatching(*cassettes_, Normalised(sprockets_.edit, true), true);
    if (circumference_.edit->hasAcceptableInput())
        // A typed circumference names no tyre, even when one rolls that far.
        SelectMatching(*tyres_, circumference_.edit->text(), false);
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
    ChooseHub(*hub_, setup.hubRatioMilli);
    settingFields_ = false;
    FieldEdited();
}

std::optional<velra::gear::KeptSetup> SetupForm::State() const {
    const auto setup = CurrentSetup();
    if (!setup) return std::nullopt;
    return velra::gear::KeptSetup{*setup, ChosenEntry(*cranksets_), ChosenEntry(*cassettes_),
                                  ChosenEntry(*tyres_)};
}

void SetupForm::Restore(const velra::gear::KeptSetup& kept) {
    // The kept choices first, so that matching the fields keeps them when
    // two entries share a sequence.
    SelectEntry(*cranksets_, kept.crankset);
    SelectEntry(*cassettes_, kept.cassette);
    SelectEntry(*tyres_, kept.tyre);
    Show(kept.setup);
}

}  // namespace velra::ui::gear
