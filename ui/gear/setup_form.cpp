#include "ui/gear/setup_form.h"

#include "core/gear/catalogue/tyres.h"
#include "core/gear/teeth_list.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/catalogue_lists.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/texts.h"
#include "ui/gear/tyre_box.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <variant>

namespace velra::ui::gear {

namespace {

using velra::gear::Setup;
using velra::gear::SetupField;
using velra::gear::SetupFieldValue;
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

// The counts of a tooth list, largest or smallest first, as the catalogue
// writes them.
QString Sorted(std::vector<int> teeth, bool ascending) {
    if (ascending) {
        std::sort(teeth.begin(), teeth.end());
    } else {
        std::sort(teeth.begin(), teeth.end(), std::greater<>());
    }
    return TeethText(teeth);
}

// Access keys. Alt with a letter or a digit gives 36 keys, fewer than the
// window has controls, so a key is unique among the controls in view
// together: Qt fires the key of a label, a button or a tab only while that
// widget is shown. Always in view are the menus' titles, the side panels'
// tabs, set-up A and the look-up's target; while comparing, set-up B's five
// typed fields too, on letters of their own. A side panel's page takes the
// keys left, digits first, and may reuse another page's, since one page is
// shown at a time. The catalogue lists that fill a field, the view's other
// controls and the comparison's buttons go without: Tab reaches each from a
// control with a key. An English caption holds a letter of its own words or
// a digit in front; beside the climbing page, the fullest view, no caption
// has a J or a Q, so English is two keys short there, and A's crankset and
// cassette lists go without.
// tests/widgets/gear_window_layout_test.cpp holds the window to this.
struct Captions {
    QString chainrings, cranksets, sprockets, cassettes, circumference, tyres, crank, hub, cadence,
        speed, unit;
};

Captions CaptionsOf(SetupSide side) {
    if (side == SetupSide::A)
        return {Tr("チェーンリング(&C) (T):"),
                Tr("クランクセット(&N):"),
                Tr("スプロケット(&S) (T):"),
                Tr("カセット(&A):"),
                Tr("タイヤ周長(&W) (mm):"),
                Tr("タイヤ(&Y):"),
                Tr("クランク長(&K) (mm):"),
                Tr("内装変速(&J):"),
                Tr("ケイデンス(&D) (rpm):"),
                Tr("速度(&P):"),
                Tr("単位(&U):")};
    return {Tr("チェーンリング(&B) (T):"),
            Tr("クランクセット:"),
            Tr("スプロケット(&O) (T):"),
            Tr("カセット:"),
            Tr("タイヤ周長(&R) (mm):"),
            Tr("タイヤ:"),
            Tr("クランク長 (mm):"),
            Tr("内装変速:"),
            Tr("ケイデンス(&X) (rpm):"),
            Tr("速度(&Z):"),
            Tr("単位:")};
}

}  // namespace

void SetupForm::ShowValidity(const Field& field, const QString& problem) {
    field.edit->setAccessibleDescription(problem);
    LookLikeProblem(field.edit, !problem.isEmpty());
    QLabel& message = *field.message;
    if (!problem.isEmpty()) {
        message.setMinimumHeight(0);
        message.setText(problem);
        message.show();
    } else if (!message.isHidden() && field.edit->hasFocus()) {
        // Mended while the rider is typing in it: the message goes, and its
        // line stays empty until the field is left, so that the form and
        // everything under it do not jump with each key that mends or
        // breaks the text.
        message.setMinimumHeight(message.height());
        message.clear();
    } else {
        message.hide();
    }
}

bool SetupForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (const Field* field : {&chainrings_, &sprockets_, &circumference_, &cadence_, &speed_}) {
            if (field->edit != watched || !field->message->text().isEmpty()) continue;
            field->message->hide();
            field->message->setMinimumHeight(0);
        }
    }
    return QWidget::eventFilter(watched, event);
}

SetupForm::SetupForm(char separator, SetupSide side, QWidget* parent)
    : QWidget(parent), separator_(separator) {
    const Captions captions = CaptionsOf(side);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(kSpareColumn, 1);

    using namespace velra::gear;
    chainrings_ = AddField(grid, 0, QStringLiteral("chainrings"), captions.chainrings,
                           Tr("チェーンリングの歯数"));
    cranksets_ = AddCombo(grid, 0, kChoiceCaptionColumn, QStringLiteral("cranksets"),
                          captions.cranksets, Tr("クランクセットのカタログ"));

    sprockets_ = AddField(grid, 1, QStringLiteral("sprockets"), captions.sprockets,
                          Tr("スプロケットの歯数"));
    cassettes_ = AddCombo(grid, 1, kChoiceCaptionColumn, QStringLiteral("cassettes"),
                          captions.cassettes, Tr("カセットのカタログ"));

    // The circumference's message and the tyre box's share the row under
    // them, side by side.
    circumference_ = AddField(grid, 2, QStringLiteral("circumference"), captions.circumference,
                              Tr("タイヤ周長 (mm)"), kChoiceCaptionColumn - kEditColumn + 1);
    tyres_ = AddCombo(grid, 2, kChoiceCaptionColumn, QStringLiteral("tyres"), captions.tyres,
                      Tr("タイヤサイズ"));
    auto* tyreMessage = new QLabel(this);
    tyreMessage->setObjectName(QStringLiteral("tyresMessage"));
    grid->addWidget(tyreMessage, MessageRow(2), kChoiceCaptionColumn + 1, 1, -1);
    tyreBox_ = new TyreBox(*tyres_, *tyreMessage, separator_);

    crank_ = AddCombo(grid, 3, kCaptionColumn, QStringLiteral("crank"), captions.crank,
                      Tr("クランク長 (mm)"));
    hub_ = AddCombo(grid, 3, kChoiceCaptionColumn, QStringLiteral("hub"), captions.hub,
                    Tr("内装変速ハブ"));
    hubMessage_ = new QLabel(SetupFieldMessage(SetupField::HubRatios), this);
    hubMessage_->setObjectName(QStringLiteral("hubMessage"));
    LookLikeProblemMessage(hubMessage_);
    hubMessage_->setVisible(false);
    grid->addWidget(hubMessage_, MessageRow(3), kChoiceCaptionColumn, 1, 3);
    for (int tenths = kCrankTenthMm.min; tenths <= kCrankTenthMm.max; tenths += kCrankStepTenthMm)
        crank_->addItem(FigureText({tenths, 1}, separator_), tenths);
    crank_->setCurrentIndex(crank_->findData(Setup{}.crankTenthMm));

    cadence_ =
        AddField(grid, 4, QStringLiteral("cadence"), captions.cadence, Tr("ケイデンス (rpm)"));

    speed_ = AddField(grid, 5, QStringLiteral("speed"), captions.speed, Tr("速度"));
    unit_ = AddCombo(grid, 5, kChoiceCaptionColumn, QStringLiteral("unit"), captions.unit,
                     Tr("速度の単位"));
    for (const SpeedUnit unit : {SpeedUnit::Kmh, SpeedUnit::Mph})
        unit_->addItem(UnitText(unit), static_cast<int>(unit));

    import_ = new QPushButton(Tr("メイン画面から取り込む"), this);
    import_->setObjectName(QStringLiteral("importButton"));
    grid->addWidget(import_, ControlRow(6), kEditColumn, 1, 2);

    // The defaults of a set-up until the main window's or the stored one
    // is taken.
    const Setup defaults;
    chainrings_.edit->setText(TeethText(defaults.chainrings));
    sprockets_.edit->setText(TeethText(defaults.sprockets));
    ShowValue(circumference_, SetupField::Circumference, defaults.circumferenceMm);
    ShowValue(cadence_, SetupField::Cadence, defaults.cadenceRpm);
    ShowValue(speed_, SetupField::Speed, defaults.speedMilli);

    FillCatalogues();
    MatchCatalogues(Read());
    ShowTyre(std::nullopt);
    KeepTypedSpeed();
    WireEvents();
    FieldEdited();
}

SetupForm::Field SetupForm::AddField(QGridLayout* grid, int row, const QString& name,
                                     const QString& caption, const QString& accessibleName,
                                     int messageColumns) {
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
    LookLikeProblemMessage(field.message);
    field.message->setWordWrap(true);
    field.message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    field.message->setVisible(false);
    grid->addWidget(label, ControlRow(row), kCaptionColumn);
    grid->addWidget(field.edit, ControlRow(row), kEditColumn);
    grid->addWidget(field.message, MessageRow(row), kEditColumn, 1, messageColumns);
    field.edit->installEventFilter(this);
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
    FillHubs(*hub_, separator_);
}

void SetupForm::WireEvents() {
    // Before the set-up is read from the fields: a circumference typed over
    // the tyre's makes it a roll-out.
    connect(circumference_.edit, &QLineEdit::textChanged, this, [this] {
        if (!settingFields_) ShowTyre(tyreBox_->Chosen());
    });
    connect(speed_.edit, &QLineEdit::textChanged, this, [this] {
        if (!settingFields_) KeepTypedSpeed();
    });
    for (const Field* field : {&chainrings_, &sprockets_, &circumference_, &cadence_, &speed_}) {
        connect(field->edit, &QLineEdit::textChanged, this, &SetupForm::FieldEdited);
    }
    connect(sprockets_.edit, &QLineEdit::editingFinished, this, &SetupForm::SortSprockets);
    connect(cranksets_, &QComboBox::activated, this,
            [this] { TakeEntry(*cranksets_, *chainrings_.edit); });
    connect(cassettes_, &QComboBox::activated, this,
            [this] { TakeEntry(*cassettes_, *sprockets_.edit); });
    connect(tyreBox_, &TyreBox::SizeChosen, this, &SetupForm::TakeTyre);
    connect(crank_, &QComboBox::currentIndexChanged, this, &SetupForm::FieldEdited);
    connect(unit_, &QComboBox::currentIndexChanged, this, &SetupForm::UnitChosen);
    connect(hub_, &QComboBox::currentIndexChanged, this, &SetupForm::FieldEdited);
    connect(import_, &QPushButton::clicked, this, &SetupForm::ImportRequested);
}

SpeedUnit SetupForm::Unit() const { return static_cast<SpeedUnit>(unit_->currentData().toInt()); }

SetupFieldValue SetupForm::ReadNumber(const Field& field, SetupField which) const {
    return velra::gear::ReadSetupField(which, ToUtf8(field.edit->text()), separator_, Unit());
}

SetupForm::Readings SetupForm::Read() const {
    using velra::gear::ParseTeethList;
    return {
        ParseTeethList(ToUtf8(chainrings_.edit->text()), velra::gear::kMaxChainrings,
                       velra::gear::kChainringTeeth),
        ParseTeethList(ToUtf8(sprockets_.edit->text()), velra::gear::kMaxSprockets,
                       velra::gear::kSprocketTeeth),
        ReadNumber(circumference_, SetupField::Circumference),
        ReadNumber(cadence_, SetupField::Cadence),
        ReadNumber(speed_, SetupField::Speed),
    };
}

void SetupForm::ShowValue(const Field& field, SetupField which, int value) {
    field.edit->setText(ToQString(velra::gear::SetupValueText(which, value, separator_)));
}

std::optional<Setup> SetupForm::CurrentSetup() const {
    Readings read = Read();
    if (!read.chainrings || !read.sprockets || read.circumference.problem || read.cadence.problem ||
        read.speed.problem)
        return std::nullopt;
    Setup setup;
    setup.chainrings = std::move(*read.chainrings);
    setup.sprockets = std::move(*read.sprockets);
    setup.circumferenceMm = read.circumference.value;
    setup.tyre = tyreBox_->Chosen();
    setup.crankTenthMm = crank_->currentData().toInt();
    setup.cadenceRpm = read.cadence.value;
    setup.speedMilli = read.speed.value;
    setup.unit = Unit();
    if (const velra::gear::Hub* hub = ChosenHub(*hub_)) setup.hubRatioMilli = hub->Ratios();
    if (velra::gear::Validate(setup)) return std::nullopt;
    return setup;
}

void SetupForm::FieldEdited() {
    if (settingFields_) return;
    const Readings read = Read();
    ShowValidity(chainrings_,
                 read.chainrings ? QString() : SetupFieldMessage(SetupField::Chainrings));
    ShowValidity(sprockets_,
                 read.sprockets ? QString() : SetupFieldMessage(SetupField::Sprockets));
    // A number field's message says what is wrong with its text.
    const auto showNumber = [this](const Field& field, const SetupFieldValue& value) {
        ShowValidity(field, value.problem ? SetupProblemText(*value.problem, separator_)
                                          : QString());
    };
    showNumber(circumference_, read.circumference);
    showNumber(cadence_, read.cadence);
    showNumber(speed_, read.speed);
    // A hub takes one chainring and one sprocket; the fields may each be
    // valid and still not fit it.
    const bool hubMisfit =
        ChosenHub(*hub_) != nullptr && ((read.chainrings && read.chainrings->size() != 1) ||
                                        (read.sprockets && read.sprockets->size() != 1));
    hubMessage_->setVisible(hubMisfit);
    hub_->setAccessibleDescription(hubMisfit ? hubMessage_->text() : QString());
    MatchCatalogues(read);
    emit Edited();

    const auto setup = CurrentSetup();
    if (!setup || setup == announced_) return;
    announced_ = setup;
    emit SetupChanged(*setup);
}

void SetupForm::KeepTypedSpeed() { typedSpeed_ = {ToUtf8(speed_.edit->text()), Unit()}; }

void SetupForm::UnitChosen() {
    if (settingFields_) return;
    // The speed keeps its meaning: 30 km/h become 18.6 mph, never 30 mph.
    settingFields_ = true;
    speed_.edit->setText(ToQString(velra::gear::SpeedTextIn(typedSpeed_, Unit(), separator_)));
    settingFields_ = false;
    FieldEdited();
}

// A field that is not valid leaves its list as it was: bad input changes
// nothing but its own field and message.
void SetupForm::MatchCatalogues(const Readings& readings) {
    if (readings.chainrings) SelectMatching(*cranksets_, Sorted(*readings.chainrings, false));
    if (readings.sprockets) SelectMatching(*cassettes_, Sorted(*readings.sprockets, true));
}

void SetupForm::TakeTyre(const velra::gear::TyreSize& size) {
    settingFields_ = true;
    ShowValue(circumference_, SetupField::Circumference, velra::gear::TyreCircumferenceMm(size));
    settingFields_ = false;
    FieldEdited();
}

void SetupForm::ShowTyre(std::optional<velra::gear::TyreSize> tyre) {
    // A field that is not valid leaves the box as it was, as it leaves the
    // lists: bad input changes nothing but its own field and message.
    const SetupFieldValue circumference = ReadNumber(circumference_, SetupField::Circumference);
    if (circumference.problem) return;
    // A typed circumference names no tyre, even when one rolls that far.
    if (tyre && circumference.value != velra::gear::TyreCircumferenceMm(*tyre)) tyre.reset();
    tyreBox_->Show(tyre, circumference.value);
}

void SetupForm::SortSprockets() {
    const auto sprockets = Read().sprockets;
    if (!sprockets) return;
    const QString sorted = Sorted(*sprockets, true);
    if (sorted != sprockets_.edit->text()) sprockets_.edit->setText(sorted);
}

void SetupForm::Import(const Drivetrain& drivetrain) {
    // All fields first, then one announcement: a set-up half taken is never shown.
    settingFields_ = true;
    chainrings_.edit->setText(ToQString(drivetrain.chainrings));
    sprockets_.edit->setText(ToQString(drivetrain.sprockets));
    // The main window knows a circumference only: a typed roll-out.
    const auto circumference = velra::gear::CircumferenceOf(drivetrain);
    if (circumference) circumference_.edit->setText(ToQString(*circumference));
    if (const auto speed = velra::gear::SpeedOf(drivetrain)) {
        speed_.edit->setText(ToQString(*speed));
        unit_->setCurrentIndex(unit_->findData(static_cast<int>(SpeedUnit::Kmh)));
    }
    settingFields_ = false;
    if (circumference) ShowTyre(std::nullopt);
    KeepTypedSpeed();
    FieldEdited();
}

void SetupForm::Show(const Setup& setup) {
    settingFields_ = true;
    chainrings_.edit->setText(TeethText(setup.chainrings));
    sprockets_.edit->setText(TeethText(setup.sprockets));
    ShowValue(circumference_, SetupField::Circumference, setup.circumferenceMm);
    crank_->setCurrentIndex(crank_->findData(setup.crankTenthMm));
    ShowValue(cadence_, SetupField::Cadence, setup.cadenceRpm);
    ShowValue(speed_, SetupField::Speed, setup.speedMilli);
    unit_->setCurrentIndex(unit_->findData(static_cast<int>(setup.unit)));
    ChooseHub(*hub_, setup.hubRatioMilli);
    settingFields_ = false;
    ShowTyre(setup.tyre);
    KeepTypedSpeed();
    FieldEdited();
}

std::optional<velra::gear::KeptSetup> SetupForm::State() const {
    const auto setup = CurrentSetup();
    if (!setup) return std::nullopt;
    return velra::gear::KeptSetup{*setup, ChosenEntry(*cranksets_), ChosenEntry(*cassettes_)};
}

void SetupForm::Restore(const velra::gear::KeptSetup& kept) {
    // The kept choices first, so that matching the fields keeps them when
    // two entries share a sequence.
    SelectEntry(*cranksets_, kept.crankset);
    SelectEntry(*cassettes_, kept.cassette);
    Show(kept.setup);
}

}  // namespace velra::ui::gear
