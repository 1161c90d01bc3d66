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

#include <variant>

namespace velra::ui::gear {

namespace {

using velra::gear::FitField;

// The derailleur list: none first, then the catalogue's classes in its
// order, then the rider's own typed figures.
constexpr int kNoDerailleur = 0;
constexpr int kFirstClass = 1;
int TypedEntry() { return kFirstClass + static_cast<int>(velra::gear::DerailleurClasses().size()); }

int EntryOf(const velra::gear::DerailleurChoice& choice) {
    if (const auto* chosen = std::get_if<velra::gear::CatalogueDerailleur>(&choice))
        return kFirstClass + chosen->index;
    if (std::holds_alternative<velra::gear::TypedDerailleur>(choice)) return TypedEntry();
    return kNoDerailleur;
}

// A typed derailleur starts from the figures of the last one typed, or the
// defaults.
velra::gear::TypedDerailleur TypedOf(const velra::gear::DerailleurChoice& choice) {
    if (const auto* typed = std::get_if<velra::gear::TypedDerailleur>(&choice)) return *typed;
    return {};
}

}  // namespace

FitColumn::FitColumn(const QString& name, const Captions& captions, char separator, QWidget* parent)
    : QGroupBox(name, parent), name_(name), separator_(separator) {
    auto* layout = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    layout->addLayout(grid_);
    // Tab follows the order of making: chainstay, list, typed limits.
    chainstay_ =
        AddField(QStringLiteral("chainstay"), captions.chainstay, Tr("チェーンステー長 (mm)"));
    derailleur_ = new QComboBox(this);
    derailleur_->setObjectName(QStringLiteral("derailleur"));
    derailleur_->setAccessibleName(
        Tr("%1: %2", "set-up, field").arg(name_, Tr("リアディレイラー")));
    derailleur_->addItem(Tr("なし（確かめない）"));
    for (const velra::gear::DerailleurClass& each : velra::gear::DerailleurClasses())
        derailleur_->addItem(DerailleurClassCaption(each));
    derailleur_->addItem(Tr("自分のディレイラーの値を入力"));
    // The list shows the whole captions; the closed box need not be as wide.
    derailleur_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    derailleur_->setMinimumContentsLength(24);
    AddRow(new QLabel(captions.derailleur, this), derailleur_);
    largestSprocket_ = AddField(QStringLiteral("largestSprocketMax"), captions.largestSprocket,
                                Tr("ディレイラーの最大スプロケット (T)"));
    capacity_ = AddField(QStringLiteral("capacity"), captions.capacity,
                         Tr("ディレイラーのキャパシティ (T)"));
    grid_->setColumnStretch(1, 1);

    figures_ = new WrappedLabel(this);
    figures_->setObjectName(QStringLiteral("fitFigures"));
    // Read out by its text; the description says what it is.
    figures_->setAccessibleDescription(
        Tr("%1: %2", "set-up, field").arg(name_, Tr("取り付けの結果")));
    figures_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    layout->addWidget(figures_);
    ShowInputs();
    connect(derailleur_, &QComboBox::activated, this, [this] {
        EnableTypedFields();
        ReadControls();
    });
}

void FitColumn::AddRow(QLabel* caption, QWidget* control) {
    caption->setBuddy(control);
    const int row = grid_->rowCount();
    grid_->addWidget(caption, row, 0);
    grid_->addWidget(control, row, 1);
}

FitColumn::Field FitColumn::AddField(const QString& objectName, const QString& caption,
                                     const QString& accessibleName) {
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
    grid_->addWidget(field.message, grid_->rowCount(), 0, 1, 2);
    connect(field.edit, &QLineEdit::textEdited, this, &FitColumn::ReadControls);
    return field;
}

void FitColumn::SetInputs(const velra::gear::FitInputs& inputs) {
    if (velra::gear::Validate(inputs)) return;
    inputs_ = inputs;
    ShowInputs();
}

void FitColumn::ShowInputs() {
    chainstay_.edit->setText(
        ToQString(FitValueText(FitField::Chainstay, inputs_.chainstayTenthMm, separator_)));
    const velra::gear::TypedDerailleur typed = TypedOf(inputs_.derailleur);
    largestSprocket_.edit->setText(QString::number(typed.largestSprocketMax));
    capacity_.edit->setText(QString::number(typed.capacity));
    derailleur_->setCurrentIndex(EntryOf(inputs_.derailleur));
    for (const Field* field : {&chainstay_, &largestSprocket_, &capacity_})
        ShowProblem(*field, std::nullopt);
    EnableTypedFields();
}

void FitColumn::EnableTypedFields() {
    const bool typed = derailleur_->currentIndex() == TypedEntry();
    for (const Field* field : {&largestSprocket_, &capacity_}) {
        field->edit->setEnabled(typed);
        // A field the rider cannot reach says nothing.
        if (!typed) ShowProblem(*field, std::nullopt);
    }
}

void FitColumn::ShowProblem(const Field& field,
                            const std::optional<velra::gear::FitProblem>& problem) {
    field.message->setVisible(problem.has_value());
    field.message->setText(problem ? FitProblemText(*problem, separator_) : QString());
    // A screen reader says the problem when the field takes the focus.
    field.edit->setAccessibleDescription(field.message->text());
    LookLikeProblem(field.edit, problem.has_value());
}

void FitColumn::ReadControls() {
    velra::gear::FitInputs candidate = inputs_;
    bool unread = false;
    const auto read = [&](const Field& field, FitField which, int& value) {
        const velra::gear::FitFieldValue typed =
            velra::gear::ReadFitField(which, ToUtf8(field.edit->text()), separator_);
        ShowProblem(field, typed.problem);
        if (typed.problem)
            unread = true;
        else
            value = typed.value;
    };
    read(chainstay_, FitField::Chainstay, candidate.chainstayTenthMm);
    const int entry = derailleur_->currentIndex();
    if (entry == TypedEntry()) {
        velra::gear::TypedDerailleur typed;
        read(largestSprocket_, FitField::LargestSprocketMax, typed.largestSprocketMax);
        read(capacity_, FitField::Capacity, typed.capacity);
        candidate.derailleur = typed;
    } else if (entry >= kFirstClass) {
        candidate.derailleur = velra::gear::CatalogueDerailleur{entry - kFirstClass};
    } else {
        candidate.derailleur = std::monostate{};
    }
    if (unread || velra::gear::Validate(candidate) || candidate == inputs_) return;
    inputs_ = candidate;
    emit InputsChanged();
}

void FitColumn::ShowFigures(const std::optional<velra::gear::FitFigures>& figures) {
    figures_->setText(figures ? FitFigureLines(*figures, separator_).join(QLatin1Char('\n'))
                              : Tr("設定を直すと結果が出ます"));
}

FitPanel::FitPanel(char separator, QWidget* parent) : QWidget(parent) {
    // The page's keys, digits but for A's first two, leave set-up A's and
    // B's letters free (see setup_form.cpp).
    a_ = new FitColumn(Tr("設定 A"),
                       {Tr("チェーンステー長(&G) (mm):"), Tr("リアディレイラー(&E):"),
                        Tr("最大スプロケット(&1) (T):"), Tr("キャパシティ(&2) (T):")},
                       separator, this);
    a_->setObjectName(QStringLiteral("fitA"));
    b_ = new FitColumn(Tr("設定 B"),
                       {Tr("チェーンステー長(&3) (mm):"), Tr("リアディレイラー(&4):"),
                        Tr("最大スプロケット(&5) (T):"), Tr("キャパシティ(&6) (T):")},
                       separator, this);
    b_->setObjectName(QStringLiteral("fitB"));
    b_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(a_);
    layout->addWidget(b_);
    layout->addStretch(1);
    for (FitColumn* column : {a_, b_})
        connect(column, &FitColumn::InputsChanged, this, &FitPanel::InputsChanged);
}

void FitPanel::ShowB(bool shown) { b_->setVisible(shown); }

}  // namespace velra::ui::gear
