#include "ui/gear/find_panel.h"

#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/find/step_text.h"
#include "core/gear/setup_text.h"
#include "ui/common/one_line_delegate.h"
#include "ui/common/utf8_text.h"
#include "ui/common/wrapped_label.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace velra::ui::gear {

namespace {

using velra::gear::DriveKind;
using velra::gear::SetupField;
using velra::gear::Use;

constexpr int kCaptionColumn = 0;
constexpr int kEditColumn = 1;
// Each control has a row under it for its message, which takes no room
// while there is none.
constexpr int ControlRow(int row) { return 2 * row; }
constexpr int MessageRow(int row) { return 2 * row + 1; }

// A list entry's whole number; none for "any".
constexpr int kAny = -1;

std::optional<int> Chosen(const QComboBox& list) {
    const int value = list.currentData().toInt();
    return value == kAny ? std::nullopt : std::optional(value);
}

void Choose(QComboBox& list, std::optional<int> value) {
    const int index = list.findData(value.value_or(kAny));
    if (index >= 0) list.setCurrentIndex(index);
}

void ShowMessage(QLineEdit* edit, QLabel* message, const QString& text) {
    message->setText(text);
    message->setVisible(!text.isEmpty());
    // A screen reader says the problem when the field takes the focus.
    edit->setAccessibleDescription(text);
    LookLikeProblem(edit, !text.isEmpty());
}

}  // namespace

FindPanel::FindPanel(char separator, QWidget* parent, FindSearch::Function search)
    : QWidget(parent), separator_(separator), search_(std::move(search)), model_(separator) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    BuildChoices(grid);
    BuildList();
    ShowChoices();
    connect(&search_, &FindSearch::Found, this, &FindPanel::ShowFound);
}

FindPanel::Field FindPanel::AddField(QGridLayout* grid, int row, const QString& caption,
                                     const QString& name) {
    Field field;
    // No validator: every keystroke stays, and the message says what is
    // wrong with the text.
    field.edit = new QLineEdit(this);
    field.edit->setAccessibleName(name);
    field.caption = new QLabel(caption, this);
    field.caption->setBuddy(field.edit);
    field.message = new QLabel(this);
    field.message->setAccessibleDescription(Tr("%1の入力エラー").arg(name));
    field.message->setWordWrap(true);
    LookLikeProblemMessage(field.message);
    field.message->hide();
    grid->addWidget(field.caption, ControlRow(row), kCaptionColumn);
    grid->addWidget(field.edit, ControlRow(row), kEditColumn);
    grid->addWidget(field.message, MessageRow(row), kCaptionColumn, 1, -1);
    connect(field.edit, &QLineEdit::textEdited, this, &FindPanel::ReadControls);
    return field;
}

QComboBox* FindPanel::AddCombo(QGridLayout* grid, int row, const QString& caption,
                               const QString& name) {
    auto* list = new QComboBox(this);
    list->setAccessibleName(name);
    auto* label = new QLabel(caption, this);
    label->setBuddy(list);
    grid->addWidget(label, ControlRow(row), kCaptionColumn);
    grid->addWidget(list, ControlRow(row), kEditColumn);
    connect(list, &QComboBox::activated, this, &FindPanel::ReadControls);
    return list;
}

void FindPanel::BuildChoices(QGridLayout* grid) {
    // Digits for access keys: the letters are taken by the set-up, the
    // look-up and the menus, which stay in view beside this panel.
    lowestCadence_ =
        AddField(grid, 0, Tr("登坂の最低ケイデンス(&1) (rpm):"), Tr("登坂の最低ケイデンス (rpm)"));
    // Its caption names set-up A's unit (ShowUnit).
    topSpeed_ = AddField(grid, 1, QString(), Tr("最高速"));
    connect(topSpeed_.edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        typedTopSpeed_ = {ToUtf8(text), setupA_.unit};
    });
    topCadence_ =
        AddField(grid, 2, Tr("最高速のケイデンス(&3) (rpm):"), Tr("最高速のケイデンス (rpm)"));
    maxStep_ = AddField(grid, 3, Tr("許せる最大ステップ(&4) (%):"), Tr("許せる最大ステップ (%)"));
    maxStep_.edit->setPlaceholderText(Tr("制限なし"));

    rings_ = AddCombo(grid, 4, Tr("チェーンリング数(&5):"), Tr("チェーンリング数"));
    rings_->addItem(Tr("指定なし"), kAny);
    for (int count = velra::gear::kFindRingCount.min; count <= velra::gear::kFindRingCount.max;
         ++count)
        rings_->addItem(QStringLiteral("%1×").arg(count), count);
    speeds_ = AddCombo(grid, 5, Tr("段数(&6):"), Tr("リアの段数"));
    speeds_->addItem(Tr("指定なし"), kAny);
    for (int count = velra::gear::kFindSpeeds.min; count <= velra::gear::kFindSpeeds.max; ++count)
        speeds_->addItem(Tr("%1速").arg(count), count);
    use_ = AddCombo(grid, 6, Tr("用途(&7):"), Tr("用途"));
    use_->addItem(Tr("指定なし"), kAny);
    for (const Use use : {Use::Road, Use::Gravel, Use::Mtb})
        use_->addItem(UseName(use), static_cast<int>(use));
    drive_ = AddCombo(grid, 7, Tr("変速(&8):"), Tr("変速の方式"));
    drive_->addItem(Tr("すべて"), static_cast<int>(DriveKind::Any));
    drive_->addItem(Tr("外装変速"), static_cast<int>(DriveKind::Derailleur));
    drive_->addItem(Tr("内装変速ハブ"), static_cast<int>(DriveKind::Hub));
    derailleur_ = AddCombo(grid, 8, Tr("リアディレイラー(&9):"), Tr("リアディレイラーの種類"));
    derailleur_->addItem(Tr("指定なし"), kAny);
    // A class without a largest sprocket or a capacity takes nothing.
    const auto classes = velra::gear::DerailleurClasses();
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (classes[i].Rates())
            derailleur_->addItem(DerailleurClassCaption(classes[i]), static_cast<int>(i));
    // The list shows whole captions; the closed box need not be as wide.
    derailleur_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    derailleur_->setMinimumContentsLength(16);
    grid->setColumnStretch(kEditColumn, 1);
}

void FindPanel::BuildList() {
    auto* box = static_cast<QVBoxLayout*>(layout());
    counts_ = new WrappedLabel(this);
    counts_->setObjectName(QStringLiteral("findCounts"));
    counts_->setAccessibleDescription(Tr("探した結果"));
    ranking_ = new WrappedLabel(this);
    ranking_->setObjectName(QStringLiteral("findRanking"));
    ranking_->setAccessibleDescription(Tr("並び順"));
    for (QLabel* line : {counts_, ranking_}) {
        line->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        box->addWidget(line);
    }
    auto* caption = new QLabel(Tr("候補(&0):"), this);
    rows_ = new QTableView(this);
    rows_->setObjectName(QStringLiteral("findRows"));
    rows_->setAccessibleName(Tr("候補"));
    caption->setBuddy(rows_);
    rows_->setModel(&model_);
    rows_->setItemDelegate(new velra::ui::OneLineDelegate(rows_));
    rowsColumns_.emplace(*rows_);
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the buttons; the arrow keys move inside.
    rows_->setTabKeyNavigation(false);
    rows_->verticalHeader()->setDefaultSectionSize(rows_->fontMetrics().height() + 6);
    rows_->horizontalHeader()->setStretchLastSection(true);
    box->addWidget(caption);
    box->addWidget(rows_, 1);

    toB_ = new QPushButton(Tr("B に入れて比較(&E)"), this);
    toB_->setObjectName(QStringLiteral("findToB"));
    toA_ = new QPushButton(Tr("A にする(&G)"), this);
    toA_->setObjectName(QStringLiteral("findToA"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(toB_);
    buttons->addWidget(toA_);
    buttons->addStretch(1);
    box->addLayout(buttons);
    for (QPushButton* button : {toB_, toA_}) button->setEnabled(false);

    // Enter or a double click on a row, as the first button.
    connect(rows_, &QAbstractItemView::activated, this, [this] {
        if (const auto setup = ChosenSetup()) emit SetupBChosen(*setup);
    });
    connect(toB_, &QPushButton::clicked, this, [this] {
        if (const auto setup = ChosenSetup()) emit SetupBChosen(*setup);
    });
    connect(toA_, &QPushButton::clicked, this, [this] {
        if (const auto setup = ChosenSetup()) emit SetupAChosen(*setup);
    });
    connect(rows_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        const bool chosen = ChosenSetup().has_value();
        for (QPushButton* button : {toB_, toA_}) button->setEnabled(chosen);
    });
}

void FindPanel::SetChoices(const velra::gear::FindChoices& choices) {
    velra::gear::FindInputs inputs;
    inputs.lowestCadenceRpm = choices.lowestCadenceRpm;
    inputs.topSpeedMilli = choices.topSpeedMilli;
    inputs.topCadenceRpm = choices.topCadenceRpm;
    inputs.rings = choices.rings;
    inputs.speeds = choices.speeds;
    inputs.maxStepTenthPercent = choices.maxStepTenthPercent;
    inputs.derailleurClass = choices.derailleurClass;
    if (velra::gear::Validate(inputs)) return;
    choices_ = choices;
    ShowChoices();
    Refresh();
}

void FindPanel::ShowChoices() {
    const auto show = [this](const Field& field, const QString& text) {
        field.edit->setText(text);
        ShowMessage(field.edit, field.message, {});
    };
    show(lowestCadence_, QString::number(choices_.lowestCadenceRpm));
    const std::string speed =
        velra::gear::SetupValueText(SetupField::Speed, choices_.topSpeedMilli, separator_);
    typedTopSpeed_ = {speed, setupA_.unit};
    show(topSpeed_, ToQString(speed));
    show(topCadence_, QString::number(choices_.topCadenceRpm));
    show(maxStep_, choices_.maxStepTenthPercent ? ToQString(velra::gear::MaxStepText(
                                                      *choices_.maxStepTenthPercent, separator_))
                                                : QString());
    Choose(*rings_, choices_.rings);
    Choose(*speeds_, choices_.speeds);
    Choose(*use_, choices_.use ? std::optional(static_cast<int>(*choices_.use)) : std::nullopt);
    Choose(*drive_, static_cast<int>(choices_.drive));
    Choose(*derailleur_, choices_.derailleurClass);
    ShowUnit();
}

void FindPanel::ShowUnit() {
    topSpeed_.caption->setText(Tr("最高速(&2) (%1):").arg(UnitText(setupA_.unit)));
}

void FindPanel::SetContext(const velra::gear::ClimbInputs& climb, const velra::gear::Setup& a,
                           std::optional<int> chainstayTenthMm) {
    const bool first = !climb_;
    const bool unitChanged = a.unit != setupA_.unit;
    climb_ = climb;
    setupA_ = a;
    chainstayTenthMm_ = chainstayTenthMm;
    if (!unitChanged) return Refresh();
    ShowUnit();
    // The kept speed is in the unit of the set-up it was kept with.
    if (first) {
        typedTopSpeed_.unit = a.unit;
        return Refresh();
    }
    // The typed speed converted, as set-up A's speed field does.
    topSpeed_.edit->setText(
        ToQString(velra::gear::SpeedTextIn(typedTopSpeed_, a.unit, separator_)));
    ReadControls();
}

void FindPanel::ReadControls() {
    velra::gear::FindChoices candidate = choices_;
    bool valid = true;
    const auto readNumber = [&](const Field& field, SetupField which, int& value) {
        const velra::gear::SetupFieldValue read = velra::gear::ReadSetupField(
            which, ToUtf8(field.edit->text()), separator_, setupA_.unit);
        ShowMessage(field.edit, field.message,
                    read.problem ? SetupProblemText(*read.problem, separator_) : QString());
        if (read.problem)
            valid = false;
        else
            value = read.value;
    };
    readNumber(lowestCadence_, SetupField::Cadence, candidate.lowestCadenceRpm);
    readNumber(topSpeed_, SetupField::Speed, candidate.topSpeedMilli);
    readNumber(topCadence_, SetupField::Cadence, candidate.topCadenceRpm);
    const velra::gear::MaxStepValue step =
        velra::gear::ReadMaxStep(ToUtf8(maxStep_.edit->text()), separator_);
    ShowMessage(maxStep_.edit, maxStep_.message,
                step.Valid() ? QString() : MaxStepProblemText(step, separator_));
    if (step.Valid())
        candidate.maxStepTenthPercent = step.tenthPercent;
    else
        valid = false;
    candidate.rings = Chosen(*rings_);
    candidate.speeds = Chosen(*speeds_);
    const auto use = Chosen(*use_);
    candidate.use = use ? std::optional(static_cast<Use>(*use)) : std::nullopt;
    candidate.drive = static_cast<DriveKind>(drive_->currentData().toInt());
    candidate.derailleurClass = Chosen(*derailleur_);
    // Nothing is searched from a text that is not valid: the list stays.
    if (!valid) return;
    if (candidate != choices_) {
        choices_ = candidate;
        emit ChoicesChanged(choices_);
    }
    Refresh();
}

void FindPanel::Refresh() {
    if (!climb_) return;
    velra::gear::FindInputs inputs;
    inputs.climb = *climb_;
    inputs.lowestCadenceRpm = choices_.lowestCadenceRpm;
    inputs.topSpeedMilli = choices_.topSpeedMilli;
    inputs.topCadenceRpm = choices_.topCadenceRpm;
    inputs.unit = setupA_.unit;
    inputs.rings = choices_.rings;
    inputs.speeds = choices_.speeds;
    inputs.use = choices_.use;
    inputs.drive = choices_.drive;
    inputs.maxStepTenthPercent = choices_.maxStepTenthPercent;
    inputs.derailleurClass = choices_.derailleurClass;
    inputs.circumferenceMm = setupA_.circumferenceMm;
    inputs.crankTenthMm = setupA_.crankTenthMm;
    inputs.chainstayTenthMm = chainstayTenthMm_;
    if (const auto problem = velra::gear::Validate(inputs)) return Refuse(*problem);
    // After a refusal the problem stays said until the list comes back.
    if (!shownInputs_) counts_->clear();
    search_.Request(inputs);
}

void FindPanel::Refuse(const velra::gear::FindProblem& problem) {
    // Rows found for other inputs, such as a climb the rider pedalled, are
    // no answer to these: none is left to put into a set-up, and no search
    // still running brings them back.
    search_.Withdraw();
    counts_->setText(ProblemText(problem));
    if (!shownInputs_) return;
    shownInputs_.reset();
    model_.SetDrivetrains({}, setupA_.unit);
    for (QPushButton* button : {toB_, toA_}) button->setEnabled(false);
    ranking_->clear();
}

void FindPanel::ShowFound(const velra::gear::FindInputs& inputs,
                          const velra::gear::FindResult& result) {
    shownInputs_ = inputs;
    model_.SetDrivetrains(result.drivetrains, inputs.unit);
    counts_->setText(CountsText(result, inputs.unit, separator_));
    ranking_->setText(RankingText(result));
    rowsColumns_->SizeToContents();
    for (QPushButton* button : {toB_, toA_}) button->setEnabled(false);
    emit ListShown();
}

std::optional<velra::gear::Setup> FindPanel::ChosenSetup() const {
    const QModelIndex current = rows_->selectionModel()->currentIndex();
    if (!current.isValid()) return std::nullopt;
    return model_.At(current.row()).setup;
}

}  // namespace velra::ui::gear
