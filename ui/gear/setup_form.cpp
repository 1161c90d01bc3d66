#include "ui/gear/setup_form.h"

#include "core/gear/catalogue/tyres.h"
#include "core/gear/state/entries.h"
#include "core/gear/wording/problems.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/catalogue_lists.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"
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

void SetupForm::ShowValidity(const Field& field, const QString& problem, const QString& note) {
    const QString said = problem.isEmpty() ? note : problem;
    field.edit->setAccessibleDescription(said);
    LookLikeProblem(field.edit, !problem.isEmpty());
    QLabel& message = *field.message;
    if (!said.isEmpty()) {
        message.setMinimumHeight(0);
        message.setText(said);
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
        for (const Field& field : fields_) {
            if (field.edit != watched || !field.message->text().isEmpty()) continue;
            field.message->hide();
            field.message->setMinimumHeight(0);
        }
    }
    return QWidget::eventFilter(watched, event);
}

SetupForm::SetupForm(char separator, SetupSide side, QWidget* parent)
    : QWidget(parent), side_(side), separator_(separator) {
    const Captions captions = CaptionsOf(side);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(kSpareColumn, 1);

    using namespace velra::gear;
    AddField(grid, 0, SetupText::Chainrings, QStringLiteral("chainrings"), captions.chainrings,
             Tr("チェーンリングの歯数"));
    cranksets_ = AddCombo(grid, 0, kChoiceCaptionColumn, QStringLiteral("cranksets"),
                          captions.cranksets, Tr("クランクセットのカタログ"));

    AddField(grid, 1, SetupText::Sprockets, QStringLiteral("sprockets"), captions.sprockets,
             Tr("スプロケットの歯数"));
    cassettes_ = AddCombo(grid, 1, kChoiceCaptionColumn, QStringLiteral("cassettes"),
                          captions.cassettes, Tr("カセットのカタログ"));

    // The circumference's message and the tyre box's share the row under
    // them, side by side.
    AddField(grid, 2, SetupText::Circumference, QStringLiteral("circumference"),
             captions.circumference, Tr("タイヤ周長 (mm)"), kChoiceCaptionColumn - kEditColumn + 1);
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

    AddField(grid, 4, SetupText::Cadence, QStringLiteral("cadence"), captions.cadence,
             Tr("ケイデンス (rpm)"));

    AddField(grid, 5, SetupText::Speed, QStringLiteral("speed"), captions.speed, Tr("速度"));
    unit_ = AddCombo(grid, 5, kChoiceCaptionColumn, QStringLiteral("unit"), captions.unit,
                     Tr("速度の単位"));
    for (const SpeedUnit unit : {SpeedUnit::Kmh, SpeedUnit::Mph})
        unit_->addItem(UnitText(unit), static_cast<int>(unit));

    import_ = new QPushButton(Tr("メイン画面から取り込む"), this);
    import_->setObjectName(QStringLiteral("importButton"));
    grid->addWidget(import_, ControlRow(6), kEditColumn, 1, 2);

    FillCatalogues();
    WireEvents();
}

SetupForm::Field SetupForm::AddField(QGridLayout* grid, int row, velra::gear::SetupText text,
                                     const QString& name, const QString& caption,
                                     const QString& accessibleName, int messageColumns) {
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
    fields_[static_cast<std::size_t>(text)] = field;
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

const SetupForm::Field& SetupForm::FieldOf(velra::gear::SetupText text) const {
    return fields_[static_cast<std::size_t>(text)];
}

// The fields report only what the rider types (textEdited), never what Show
// writes into them.
void SetupForm::WireEvents() {
    using namespace velra::gear;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const auto text = static_cast<SetupText>(i);
        connect(fields_[i].edit, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
            emit Acted(EditSetupText{side_, text, ToUtf8(typed)});
        });
    }
    connect(FieldOf(SetupText::Sprockets).edit, &QLineEdit::editingFinished, this,
            [this] { emit Acted(FinishSprockets{side_}); });
    connect(cranksets_, &QComboBox::activated, this, [this] {
        emit Acted(PickCrankset{side_, ChosenEntry(*cranksets_)});
    });
    connect(cassettes_, &QComboBox::activated, this, [this] {
        emit Acted(PickCassette{side_, ChosenEntry(*cassettes_)});
    });
    connect(tyreBox_, &TyreBox::SizeChosen, this, [this](const TyreSize& size) {
        emit Acted(PickTyre{side_, size});
    });
    connect(tyreBox_, &TyreBox::TextTyped, this, [this](const QString& text) {
        emit Acted(TypeTyre{side_, ToUtf8(text)});
    });
    // Whichever way these lists change, they report their choice; the
    // choice Show writes into them is the state's already and changes
    // nothing.
    connect(crank_, &QComboBox::currentIndexChanged, this, [this] {
        emit Acted(PickCrank{side_, crank_->currentData().toInt()});
    });
    connect(unit_, &QComboBox::currentIndexChanged, this, [this] {
        emit Acted(PickUnit{side_, static_cast<SpeedUnit>(unit_->currentData().toInt())});
    });
    connect(hub_, &QComboBox::currentIndexChanged, this, [this] {
        emit Acted(PickHub{side_, ChosenHub(*hub_)});
    });
    connect(import_, &QPushButton::clicked, this, &SetupForm::ImportRequested);
}

void SetupForm::Show(const velra::gear::SetupEntry& entry, const velra::gear::SetupFormView& view) {
    using namespace velra::gear;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const QString text = ToQString(entry.texts[i]);
        if (fields_[i].edit->text() != text) fields_[i].edit->setText(text);
        const auto& problem = view.problems[i];
        // A tooth list says how a list is written; a number field what is
        // wrong with its text.
        QString message;
        if (problem && (i == static_cast<std::size_t>(SetupText::Chainrings) ||
                        i == static_cast<std::size_t>(SetupText::Sprockets)))
            message = SetupFieldMessage(problem->field);
        else if (problem)
            message = SetupProblemText(*problem, separator_);
        QString note;
        if (i == static_cast<std::size_t>(SetupText::Sprockets) && view.twoSprockets) {
            const TwoSprocketsNote& two = *view.twoSprockets;
            note = ToQString(TwoSprocketsText(two.smallest, two.largest, two.stepPercent,
                                              two.cassettes, WindowLanguage()));
        }
        ShowValidity(fields_[i], message, note);
    }
    SelectEntry(*cranksets_, entry.crankset);
    SelectEntry(*cassettes_, entry.cassette);
    const SetupFieldValue circumference = ReadSetupField(
        SetupField::Circumference, entry.texts[static_cast<std::size_t>(SetupText::Circumference)],
        separator_, entry.unit);
    // The box shows the roll-out typed while the field reads; otherwise as
    // it was.
    if (!circumference.problem || !shown_)
        tyreBox_->Show(entry.tyre,
                       circumference.problem ? Setup{}.circumferenceMm : circumference.value);
    if (entry.tyreTyped && view.tyreProblem)
        tyreBox_->ShowTyped(ToQString(*entry.tyreTyped), TyreSizeProblemText(*view.tyreProblem));
    crank_->setCurrentIndex(crank_->findData(entry.crankTenthMm));
    unit_->setCurrentIndex(unit_->findData(static_cast<int>(entry.unit)));
    ChooseHub(*hub_, entry.hub);
    hubMessage_->setVisible(view.hubMisfit);
    hub_->setAccessibleDescription(view.hubMisfit ? hubMessage_->text() : QString());
    shown_ = entry;
}

std::optional<velra::gear::Setup> SetupForm::CurrentSetup() const {
    if (!shown_) return std::nullopt;
    return velra::gear::forms::CurrentSetup(*shown_, separator_);
}

}  // namespace velra::ui::gear
