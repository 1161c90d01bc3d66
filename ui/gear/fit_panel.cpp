/*
 * Builds the fit panel from two FitColumn boxes, one per set-up. Each box is a grid of the
 * chainstay field, a derailleur list and two typed-limit fields, with a message row under each
 * field and a label of figures below. A column never changes its own state: each edit or list
 * choice is emitted as an Acted action carrying the box's side, and FitPanel forwards both
 * columns' signals as its own. The window then calls Show with the state, its problems and the
 * figures, and Show rewrites a widget only where its content differs. B's box starts hidden until
 * ShowB.
 */
#include "ui/gear/fit_panel.h"

#include "core/gear/catalogue/derailleurs.h"
#include "ui/common/utf8_text.h"
#include "ui/common/wrapped_label.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velra::ui::gear {

namespace {

using velra::gear::DerailleurEntry;
using velra::gear::FitField;
using velra::gear::FitText;

// The derailleur list: none first, then the catalogue's classes in its
// order, then the rider's own typed figures.
constexpr int kNoDerailleur = 0;
// The list's indexes depend on the catalogue's size. With three classes, for example, 0 is none, 1
// to 3 are the classes, and TypedEntry is 1 + 3 = 4. The constructor must add its items in this
// same order.
constexpr int kFirstClass = 1;
int TypedEntry() { return kFirstClass + static_cast<int>(velra::gear::DerailleurClasses().size()); }

// Maps a state entry to its list index; Kind::None falls through to kNoDerailleur.
int IndexOf(const DerailleurEntry& entry) {
    switch (entry.kind) {
        case DerailleurEntry::Kind::Class:
            return kFirstClass + entry.classIndex;
        case DerailleurEntry::Kind::Typed:
            return TypedEntry();
        case DerailleurEntry::Kind::None:
            break;
    }
    return kNoDerailleur;
}

// The inverse of IndexOf. The typed index is tested first because it is also at least kFirstClass;
// anything below kFirstClass gives the default-built entry.
DerailleurEntry EntryAt(int index) {
    if (index == TypedEntry()) return {DerailleurEntry::Kind::Typed, 0};
    if (index >= kFirstClass) return {DerailleurEntry::Kind::Class, index - kFirstClass};
    return {};
}

}  // namespace

FitColumn::FitColumn(const QString& name, velra::gear::Side side, const Captions& captions,
                     char separator, QWidget* parent)
    : QGroupBox(name, parent), name_(name), side_(side), separator_(separator) {
    auto* layout = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    layout->addLayout(grid_);
    // Tab follows the order of making: chainstay, list, typed limits.
    AddField(FitText::Chainstay, QStringLiteral("chainstay"), captions.chainstay,
             Tr("チェーンステー長 (mm)"));
    derailleur_ = new QComboBox(this);
    derailleur_->setObjectName(QStringLiteral("derailleur"));
    derailleur_->setAccessibleName(
        Tr("%1: %2", "set-up, field").arg(name_, Tr("リアディレイラー")));
    // Item 0, matching kNoDerailleur; the classes follow from kFirstClass, and the typed item
    // comes last at TypedEntry().
    derailleur_->addItem(Tr("なし（確かめない）"));
    for (const velra::gear::DerailleurClass& each : velra::gear::DerailleurClasses())
        derailleur_->addItem(DerailleurClassCaption(each));
    derailleur_->addItem(Tr("自分のディレイラーの値を入力"));
    // The list shows the whole captions; the closed box need not be as wide.
    derailleur_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // At least 24 characters wide when closed, however long the captions in the list.
    derailleur_->setMinimumContentsLength(24);
    AddRow(new QLabel(captions.derailleur, this), derailleur_);
    AddField(FitText::LargestSprocket, QStringLiteral("largestSprocketMax"),
             captions.largestSprocket, Tr("ディレイラーの最大スプロケット (T)"));
    AddField(FitText::Capacity, QStringLiteral("capacity"), captions.capacity,
             Tr("ディレイラーのキャパシティ (T)"));
    // Column 1, holding the controls, takes the spare width; the caption column stays as wide as
    // its longest caption.
    grid_->setColumnStretch(1, 1);

    figures_ = new WrappedLabel(this);
    figures_->setObjectName(QStringLiteral("fitFigures"));
    // Read out by its text; the description says what it is.
    figures_->setAccessibleDescription(
        Tr("%1: %2", "set-up, field").arg(name_, Tr("取り付けの結果")));
    figures_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    layout->addWidget(figures_);
    // Qt emits activated only for the rider's own choice, not for setCurrentIndex, so Show's
    // updates raise no action.
    connect(derailleur_, &QComboBox::activated, this, [this](int index) {
        emit Acted(velra::gear::PickDerailleur{side_, EntryAt(index)});
    });
}

void FitColumn::AddRow(QLabel* caption, QWidget* control) {
    caption->setBuddy(control);
    // rowCount is the next free row, so rows stack in the order AddRow and AddField are called.
    const int row = grid_->rowCount();
    grid_->addWidget(caption, row, 0);
    grid_->addWidget(control, row, 1);
}

FitColumn::Field FitColumn::AddField(FitText text, const QString& objectName,
                                     const QString& caption, const QString& accessibleName) {
    Field field;
    // No validator: every keystroke stays, and the message says what is
    // wrong with the text.
    field.edit = new QLineEdit(this);
    field.edit->setObjectName(objectName);
    field.edit->setAccessibleName(Tr("%1: %2", "set-up, field").arg(name_, accessibleName));
    AddRow(new QLabel(caption, this), field.edit);
    field.message = new QLabel(this);
    field.message->setObjectName(objectName + QStringLiteral("Message"));
    field.message->setAccessibleDescription(Tr("%1の入力エラー").arg(accessibleName));
    LookLikeProblemMessage(field.message);
    field.message->setWordWrap(true);
    field.message->hide();
    // The message gets its own row under the field, spanning both columns.
    grid_->addWidget(field.message, grid_->rowCount(), 0, 1, 2);
    // textEdited, unlike textChanged, is not emitted by setText, so Show's echo of the state sends
    // nothing back.
    connect(field.edit, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
        emit Acted(velra::gear::EditFitText{side_, text, ToUtf8(typed)});
    });
    // fields_ is indexed by the FitText value, so view.shown[i] and view.problems[i] in Show must
    // follow the same order.
    fields_[static_cast<std::size_t>(text)] = field;
    return field;
}

void FitColumn::Show(const velra::gear::FitEntry& entry, const velra::gear::FitFormView& view,
                     const std::optional<velra::gear::FitFigures>& figures) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const QString text = ToQString(view.shown[i]);
        // Comparing first matters because setText moves the cursor to the end; a field already
        // showing what the rider typed is left alone.
        if (fields_[i].edit->text() != text) fields_[i].edit->setText(text);
        ShowProblem(fields_[i], view.problems[i]);
    }
    derailleur_->setCurrentIndex(IndexOf(entry.derailleur));
    // Only a typed derailleur takes the typed limits; a field the rider
    // cannot reach says nothing.
    for (const FitText text : {FitText::LargestSprocket, FitText::Capacity})
        fields_[static_cast<std::size_t>(text)].edit->setEnabled(view.typedLimits);
    // Without figures, a hint replaces them, saying that results appear once the set-up is
    // corrected.
    const QString shown = figures ? FitFigureLines(*figures, separator_).join(QLatin1Char('\n'))
                                  : Tr("設定を直すと結果が出ます");
    if (figures_->text() != shown) figures_->setText(shown);
}

void FitColumn::ShowProblem(const Field& field,
                            const std::optional<velra::gear::FitProblem>& problem) {
    const QString text = problem ? FitProblemText(*problem, separator_) : QString();
    // Returns early when both visibility and text already match, so repeated Show calls leave the
    // label and the accessible description untouched.
    if (field.message->isVisible() == problem.has_value() && field.message->text() == text) return;
    field.message->setVisible(problem.has_value());
    field.message->setText(text);
    // A screen reader says the problem when the field takes the focus.
    field.edit->setAccessibleDescription(text);
    LookLikeProblem(field.edit, problem.has_value());
}

FitPanel::FitPanel(char separator, QWidget* parent) : QWidget(parent) {
    using velra::gear::Side;
    // The page's keys, digits but for A's first two, leave set-up A's and
    // B's letters free (see setup_form.cpp).
    a_ = new FitColumn(Tr("設定 A"), Side::A,
                       {Tr("チェーンステー長(&G) (mm):"), Tr("リアディレイラー(&E):"),
                        Tr("最大スプロケット(&1) (T):"), Tr("キャパシティ(&2) (T):")},
                       separator, this);
    a_->setObjectName(QStringLiteral("fitA"));
    b_ = new FitColumn(Tr("設定 B"), Side::B,
                       {Tr("チェーンステー長(&3) (mm):"), Tr("リアディレイラー(&4):"),
                        Tr("最大スプロケット(&5) (T):"), Tr("キャパシティ(&6) (T):")},
                       separator, this);
    b_->setObjectName(QStringLiteral("fitB"));
    // Hidden until ShowB(true), while the window compares.
    b_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(a_);
    layout->addWidget(b_);
    layout->addStretch(1);
    // Both boxes feed FitPanel's single signal; the side inside each action tells them apart.
    for (FitColumn* column : {a_, b_}) connect(column, &FitColumn::Acted, this, &FitPanel::Acted);
}

void FitPanel::ShowB(bool shown) { b_->setVisible(shown); }

}  // namespace velra::ui::gear
