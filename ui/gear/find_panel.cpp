/*
 * Builds the find panel's controls and carries state both ways between them and the core. Each
 * edit, pick or click by the rider becomes an Acted action. Show writes the state back through
 * setText, setCurrentIndex and setChecked, which emit no textEdited, activated or clicked, so
 * nothing echoes back as an action. Show hands a request to FindSearch only when the request or
 * the refusal differs from the last view shown. FindSearch's Found signal reaches ShowFound, which
 * fills the rows model and the two lines over the list, while Refuse withdraws any running search
 * and empties a list that was shown. shownInputs_ is the state that tells these steps whether a
 * list is on screen.
 */
#include "ui/gear/find_panel.h"

#include "core/gear/catalogue/derailleurs.h"
#include "core/gear/find/step_text.h"
#include "ui/common/one_line_delegate.h"
#include "ui/common/utf8_text.h"
#include "ui/common/wrapped_label.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/texts.h"

#include <QCheckBox>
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
using velra::gear::FindText;
using velra::gear::Use;

// Captions take the first column. Edits and lists take the second, which alone stretches.
constexpr int kCaptionColumn = 0;
constexpr int kEditColumn = 1;
// Each control has a row under it for its message, which takes no room
// while there is none.
constexpr int ControlRow(int row) { return 2 * row; }
// For example, control row 3 sits in grid row 6 and its message in grid row 7.
constexpr int MessageRow(int row) { return 2 * row + 1; }

// A list entry's whole number; none for "any".
constexpr int kAny = -1;

// An absent value looks up kAny, the "指定なし" entry. When findData finds no entry (-1), the list
// keeps its current entry rather than going blank.
void Choose(QComboBox& list, std::optional<int> value) {
    const int index = list.findData(value.value_or(kAny));
    if (index >= 0) list.setCurrentIndex(index);
}

// Returns early when the text and its visibility already match, so a repeated Show neither resets
// the text nor touches the accessible description and the problem look again.
void ShowMessage(QLineEdit* edit, QLabel* message, const QString& text) {
    if (message->text() == text && message->isVisible() == !text.isEmpty()) return;
    message->setText(text);
    message->setVisible(!text.isEmpty());
    // A screen reader says the problem when the field takes the focus.
    edit->setAccessibleDescription(text);
    LookLikeProblem(edit, !text.isEmpty());
}

}  // namespace

// The vertical layout is set before BuildList, which reaches it through layout(). Found is
// connected last, after the widgets ShowFound fills exist.
FindPanel::FindPanel(char separator, QWidget* parent, FindSearch::Function search)
    : QWidget(parent), separator_(separator), search_(std::move(search)), model_(separator) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    BuildChoices(grid);
    BuildList();
    connect(&search_, &FindSearch::Found, this, &FindPanel::ShowFound);
}

// Stores the field at its FindText index, so ShowFields can pair fields_[i] with entry.texts[i].
FindPanel::Field FindPanel::AddField(QGridLayout* grid, int row, FindText text,
                                     const QString& caption, const QString& name) {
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
    // textEdited fires only for typing, not for ShowFields' setText, so only the rider's
    // keystrokes become EditFindText.
    connect(field.edit, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
        emit Acted(velra::gear::EditFindText{text, ToUtf8(typed)});
    });
    fields_[static_cast<std::size_t>(text)] = field;
    return field;
}

// activated fires only on the rider's pick, not when Choose sets the index, so showing state sends
// no action.
QComboBox* FindPanel::AddCombo(QGridLayout* grid, int row, const QString& caption,
                               const QString& name) {
    auto* list = new QComboBox(this);
    list->setAccessibleName(name);
    auto* label = new QLabel(caption, this);
    label->setBuddy(list);
    grid->addWidget(label, ControlRow(row), kCaptionColumn);
    grid->addWidget(list, ControlRow(row), kEditColumn);
    connect(list, &QComboBox::activated, this, [this, list] { FilterPicked(list); });
    return list;
}

void FindPanel::BuildChoices(QGridLayout* grid) {
    // Digits for access keys: the letters are taken by the set-up, the
    // look-up and the menus, which stay in view beside this panel.
    AddField(grid, 0, FindText::LowestCadence, Tr("登坂の最低ケイデンス(&1) (rpm):"),
             Tr("登坂の最低ケイデンス (rpm)"));
    // Its caption names set-up A's unit (ShowFields).
    AddField(grid, 1, FindText::TopSpeed, QString(), Tr("最高速"));
    AddField(grid, 2, FindText::TopCadence, Tr("最高速のケイデンス(&3) (rpm):"),
             Tr("最高速のケイデンス (rpm)"));
    AddField(grid, 3, FindText::MaxStep, Tr("許せる最大ステップ(&4) (%):"),
             Tr("許せる最大ステップ (%)"));
    // An empty step field shows "制限なし" as its hint.
    fields_[static_cast<std::size_t>(FindText::MaxStep)].edit->setPlaceholderText(Tr("制限なし"));

    rings_ = AddCombo(grid, 4, Tr("チェーンリング数(&5):"), Tr("チェーンリング数"));
    rings_->addItem(Tr("指定なし"), kAny);
    // Both bounds are included, one entry per count.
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
    // This list has no kAny entry: DriveKind::Any is its "all" choice, so FilterPicked casts its
    // value straight to DriveKind.
    drive_->addItem(Tr("すべて"), static_cast<int>(DriveKind::Any));
    drive_->addItem(Tr("外装変速"), static_cast<int>(DriveKind::Derailleur));
    drive_->addItem(Tr("内装変速ハブ"), static_cast<int>(DriveKind::Hub));
    derailleur_ = AddCombo(grid, 8, Tr("リアディレイラー(&9):"), Tr("リアディレイラーの種類"));
    derailleur_->addItem(Tr("指定なし"), kAny);
    // A class without a largest sprocket or a capacity takes nothing.
    const auto classes = velra::gear::DerailleurClasses();
    // The data is the index into DerailleurClasses(), not the list position. Classes without
    // Rates() are skipped, so the two can differ.
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (classes[i].Rates())
            derailleur_->addItem(DerailleurClassCaption(classes[i]), static_cast<int>(i));
    // The list shows whole captions; the closed box need not be as wide.
    derailleur_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The closed box is sized for at least 16 characters.
    derailleur_->setMinimumContentsLength(16);
    // Off by default: a list of drivetrains that cannot be built would be
    // taken at its word. Each row it adds says what no class covers.
    anyCombination_ = new QCheckBox(Tr("合うリアディレイラーの種類がない組み合わせも表示"), this);
    anyCombination_->setObjectName(QStringLiteral("findAnyCombination"));
    grid->addWidget(anyCombination_, ControlRow(9), kCaptionColumn, 1, -1);
    // Clicked, not toggled: only the rider's click acts, never the panel
    // showing the state.
    connect(anyCombination_, &QCheckBox::clicked, this,
            [this](bool on) { emit Acted(velra::gear::PickFindAnyCombination{on}); });
    grid->setColumnStretch(kEditColumn, 1);
}

void FindPanel::BuildList() {
    // The cast holds because the constructor made this widget's layout a QVBoxLayout.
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
    // The sizer is made after the view has its model; ShowFound asks it to fit the columns to each
    // new list.
    rowsColumns_.emplace(*rows_);
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the buttons; the arrow keys move inside.
    rows_->setTabKeyNavigation(false);
    // Each row is one line of text plus 6 pixels.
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
    // Both buttons wait for a current row, so TakeChosen is never offered with nothing chosen.
    for (QPushButton* button : {toB_, toA_}) button->setEnabled(false);

    // Enter or a double click on a row, as the first button.
    connect(rows_, &QAbstractItemView::activated, this,
            [this] { TakeChosen(velra::gear::Side::B); });
    connect(toB_, &QPushButton::clicked, this, [this] { TakeChosen(velra::gear::Side::B); });
    connect(toA_, &QPushButton::clicked, this, [this] { TakeChosen(velra::gear::Side::A); });
    // The buttons follow whether a row is current, and an invalid index disables them.
    connect(rows_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                for (QPushButton* button : {toB_, toA_}) button->setEnabled(current.isValid());
            });
}

// Takes the current row, not the selection, and sends that row's set-up. Nothing is sent when no
// row is current.
void FindPanel::TakeChosen(velra::gear::Side side) {
    const QModelIndex current = rows_->selectionModel()->currentIndex();
    if (current.isValid())
        emit Acted(velra::gear::TakeFoundGears{side, model_.At(current.row()).setup});
}

// Finds which list changed by comparing the pointer with each member. kAny becomes none. For
// example, "11速" carries 11 and sends PickFindSpeeds{11}.
void FindPanel::FilterPicked(QComboBox* list) {
    const int value = list->currentData().toInt();
    const std::optional<int> chosen = value == kAny ? std::nullopt : std::optional(value);
    if (list == rings_) emit Acted(velra::gear::PickFindRings{chosen});
    if (list == speeds_) emit Acted(velra::gear::PickFindSpeeds{chosen});
    // The use list stores Use values as ints, so the pick is cast back.
    if (list == use_)
        emit Acted(velra::gear::PickFindUse{chosen ? std::optional(static_cast<Use>(*chosen))
                                                   : std::nullopt});
    if (list == drive_) emit Acted(velra::gear::PickFindDrive{static_cast<DriveKind>(value)});
    if (list == derailleur_) emit Acted(velra::gear::PickFindDerailleur{chosen});
}

// Fields are refreshed on every call. The search side runs only when the request or refusal
// changed, so a Show with the same request neither restarts a search nor clears the lines.
void FindPanel::Show(const velra::gear::FindEntry& entry, const velra::gear::FindFormView& view) {
    ShowFields(entry, view);
    if (shownView_ && shownView_->request == view.request && shownView_->refusal == view.refusal)
        return;
    shownView_ = view;
    ShowSearch(view);
}

void FindPanel::ShowFields(const velra::gear::FindEntry& entry,
                           const velra::gear::FindFormView& view) {
    // setText runs only when the text differs, so a Show during typing leaves the cursor where it
    // is.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const QString text = ToQString(entry.texts[i]);
        if (fields_[i].edit->text() != text) fields_[i].edit->setText(text);
    }
    const auto number = [this](FindText text, const std::optional<velra::gear::SetupProblem>& p) {
        const Field& field = fields_[static_cast<std::size_t>(text)];
        ShowMessage(field.edit, field.message, p ? SetupProblemText(*p, separator_) : QString());
    };
    number(FindText::LowestCadence, view.lowestCadence);
    number(FindText::TopSpeed, view.topSpeed);
    number(FindText::TopCadence, view.topCadence);
    const Field& maxStep = fields_[static_cast<std::size_t>(FindText::MaxStep)];
    // The step's problem comes from Valid() on the view's value rather than from an optional.
    ShowMessage(maxStep.edit, maxStep.message,
                view.maxStep.Valid() ? QString() : MaxStepProblemText(view.maxStep, separator_));
    Choose(*rings_, entry.rings);
    Choose(*speeds_, entry.speeds);
    Choose(*use_, entry.use ? std::optional(static_cast<int>(*entry.use)) : std::nullopt);
    Choose(*drive_, static_cast<int>(entry.drive));
    Choose(*derailleur_, entry.derailleurClass);
    anyCombination_->setChecked(entry.anyCombination);
    // Rebuilt on each Show, since the unit is set-up A's and may change; "&2" keeps its access
    // key.
    fields_[static_cast<std::size_t>(FindText::TopSpeed)].caption->setText(
        Tr("最高速(&2) (%1):").arg(UnitText(entry.unit)));
}

void FindPanel::ShowSearch(const velra::gear::FindFormView& view) {
    // A refusal wins over a request.
    if (view.refusal) return Refuse(*view.refusal);
    if (!view.request) return;
    // After a refusal the problem stays said until the list comes back.
    if (!shownInputs_) counts_->clear();
    search_.Request(*view.request);
}

void FindPanel::Refuse(const velra::gear::FindProblem& problem) {
    // Rows found for other inputs, such as a climb the rider pedalled, are
    // no answer to these: none is left to put into a set-up, and no search
    // still running brings them back.
    search_.Withdraw();
    counts_->setText(ProblemText(problem));
    // With no list on screen, there are no rows or buttons to clear.
    if (!shownInputs_) return;
    // The unit is read before the reset, so the emptied model keeps the shown list's unit.
    const velra::gear::SpeedUnit unit = shownInputs_->unit;
    shownInputs_.reset();
    model_.SetDrivetrains({}, unit);
    for (QPushButton* button : {toB_, toA_}) button->setEnabled(false);
    ranking_->clear();
}

void FindPanel::ShowFound(const velra::gear::FindInputs& inputs,
                          const velra::gear::FindResult& result) {
    // Recorded first, so Refuse and ShownInputs see this list as the one on screen.
    shownInputs_ = inputs;
    model_.SetDrivetrains(result.drivetrains, inputs.unit);
    counts_->setText(CountsText(result, inputs.unit, separator_));
    ranking_->setText(RankingText(result));
    rowsColumns_->SizeToContents();
    // The rows are new, so the buttons wait until the rider makes a row current.
    for (QPushButton* button : {toB_, toA_}) button->setEnabled(false);
    emit ListShown();
}

}  // namespace velra::ui::gear
