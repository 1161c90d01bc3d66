#include "ui/gear/climb_panel.h"

#include "ui/common/one_line_delegate.h"
#include "ui/common/utf8_text.h"
#include "ui/common/wrapped_label.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace velra::ui::gear {
namespace {

using velra::gear::ClimbField;
using velra::gear::ClimbInputs;

constexpr int kGradientColumn = 0;
constexpr int kSpeedColumn = 1;
constexpr int kRpmColumn = 2;
constexpr int kBandColumn = 3;
constexpr int kGradientColumns = 4;

// The list's entry of the preset `key` names, or `presets.size()` (the
// "typed" entry) for none.
template <class Presets, class Member, class Key>
int PresetIndex(const Presets& presets, Member member, const std::optional<Key>& key) {
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (key && presets[i].*member == *key) return static_cast<int>(i);
    return static_cast<int>(presets.size());
}

// The preset at the list's `index`; none for the "typed" entry after them.
template <class Presets>
std::optional<typename Presets::value_type> PresetAt(const Presets& presets, int index) {
    if (index < 0 || index >= static_cast<int>(presets.size())) return std::nullopt;
    return presets[static_cast<std::size_t>(index)];
}

}  // namespace

ClimbPanel::ClimbPanel(char separator, QWidget* parent) : QWidget(parent), separator_(separator) {
    auto* layout = new QVBoxLayout(this);
    BuildInputs();
    BuildFigures();
    layout->addStretch();
}

QString ClimbPanel::ValueText(ClimbField field, double value) const {
    return ToQString(velra::gear::ClimbValueText(field, value, separator_, units_));
}

QLineEdit* ClimbPanel::Edit(ClimbField field) const {
    return edits_.at(static_cast<std::size_t>(field));
}

void ClimbPanel::BuildInputs() {
    auto* grid = new QGridLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
    // The presets of CdA and Crr come on the row above their typed value.
    position_ = new QComboBox(this);
    for (const auto& preset : velra::gear::kCdaPresets)
        position_->addItem(
            Tr("%1（%2 m²）")
                .arg(PositionName(preset.position), ValueText(ClimbField::Cda, preset.cdaM2)));
    surface_ = new QComboBox(this);
    for (const auto& preset : velra::gear::kCrrPresets)
        surface_->addItem(
            Tr("%1（%2）")
                .arg(SurfaceName(preset.surface), ValueText(ClimbField::Crr, preset.crr)));
    for (QComboBox* combo : {position_, surface_}) {
        combo->addItem(CustomValueName());
        // The list shows the whole texts; the closed box need not be as wide.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(12);
    }
    position_->setAccessibleName(Tr("姿勢"));
    surface_->setAccessibleName(Tr("タイヤと路面"));

    // Two columns of inputs: the climb and the rider, then the resistances
    // and the cadence band. Each message sits under its input and takes no
    // room while there is none. Tab follows the order of placing below.
    constexpr int kColumnsPerGroup = 3;
    std::array<int, 2> rows{};
    std::vector<QWidget*> tabOrder;
    // Each control is announced by its own caption, its buddy.
    const auto place = [&](int group, QWidget* control, const QString& caption,
                           QLabel* unit) -> QLabel* {
        tabOrder.push_back(control);
        const int column = group * kColumnsPerGroup;
        int& row = rows.at(static_cast<std::size_t>(group));
        auto* label = new QLabel(caption, this);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        if (unit == nullptr) {
            grid->addWidget(control, row, column + 1, 1, 2);
        } else {
            grid->addWidget(control, row, column + 1);
            grid->addWidget(unit, row, column + 2);
        }
        row += 2;
        return label;
    };
    const auto addField = [&](int group, ClimbField field) {
        const auto index = static_cast<std::size_t>(field);
        // No validator: every keystroke stays, and the message says what is
        // wrong with the text.
        auto* edit = new QLineEdit(this);
        edit->setAccessibleName(SpokenName(field, units_));
        // Room for the longest value a field takes, "-0.0001" or "2000.5".
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.00000")));
        // The unit follows the units shown (SetUnitSystem).
        auto* unit = new QLabel(UnitLabel(field, units_), this);
        QLabel* caption = place(group, edit, FieldCaption(field), unit);
        caption->setAccessibleName(edit->accessibleName());
        const int messageRow = rows.at(static_cast<std::size_t>(group)) - 1;
        auto* message = new QLabel(this);
        // Labels that show figures or messages keep their text as their
        // accessible name, so that a screen reader reads what they say; the
        // description tells them apart.
        message->setAccessibleDescription(Tr("%1の入力エラー").arg(FieldLabel(field)));
        LookLikeProblemMessage(message);
        message->setWordWrap(true);
        message->hide();
        grid->addWidget(message, messageRow, group * kColumnsPerGroup, 1, kColumnsPerGroup);
        edits_.at(index) = edit;
        captions_.at(index) = caption;
        unitLabels_.at(index) = unit;
        messages_.at(index) = message;
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            emit Acted(velra::gear::EditClimbText{field, ToUtf8(text)});
        });
    };
    for (ClimbField field :
         {ClimbField::Gradient, ClimbField::Power, ClimbField::RiderMass, ClimbField::BikeMass,
          ClimbField::HeadWind, ClimbField::Altitude, ClimbField::Temperature})
        addField(0, field);
    // A list's caption says the list's own name, without its access key.
    place(1, position_, PositionCaption(), nullptr)->setAccessibleName(position_->accessibleName());
    addField(1, ClimbField::Cda);
    place(1, surface_, SurfaceCaption(), nullptr)->setAccessibleName(surface_->accessibleName());
    addField(1, ClimbField::Crr);
    addField(1, ClimbField::CadenceLow);
    addField(1, ClimbField::CadenceHigh);
    for (int group = 0; group < 2; ++group) grid->setColumnStretch(group * kColumnsPerGroup + 1, 1);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // A preset writes its value; the typed entry after them leaves the value
    // as it is. Either leaves the value's field ready for editing.
    connect(position_, &QComboBox::activated, this, [this](int index) {
        if (const auto preset = PresetAt(velra::gear::kCdaPresets, index))
            emit Acted(velra::gear::PickPosition{preset->position});
        Edit(ClimbField::Cda)->setFocus();
    });
    connect(surface_, &QComboBox::activated, this, [this](int index) {
        if (const auto preset = PresetAt(velra::gear::kCrrPresets, index))
            emit Acted(velra::gear::PickSurface{preset->surface});
        Edit(ClimbField::Crr)->setFocus();
    });
}

void ClimbPanel::BuildFigures() {
    auto* box = static_cast<QVBoxLayout*>(layout());
    speed_ = new QLabel(this);
    speed_->setAccessibleDescription(Tr("登坂速度"));
    answer_ = new WrappedLabel(this);
    answer_->setAccessibleDescription(Tr("答え"));
    answer_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    speed_->setTextInteractionFlags(answer_->textInteractionFlags());
    answerB_ = new WrappedLabel(this);
    answerB_->setObjectName(QStringLiteral("climbAnswerB"));
    answerB_->setAccessibleDescription(Tr("B の答え"));
    answerB_->setTextInteractionFlags(answer_->textInteractionFlags());
    answerB_->hide();
    box->addWidget(speed_);
    box->addWidget(answer_);
    box->addWidget(answerB_);

    // The table's cells are made once; a refresh only changes their texts.
    gradients_ = new QTableWidget(velra::gear::kGradientTableRows, kGradientColumns, this);
    gradients_->setItemDelegate(new velra::ui::OneLineDelegate(gradients_));
    gradients_->setAccessibleName(Tr("勾配ごとの速度とケイデンス"));
    gradients_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; the arrow keys move inside.
    gradients_->setTabKeyNavigation(false);
    gradients_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradients_->verticalHeader()->hide();
    gradients_->verticalHeader()->setDefaultSectionSize(gradients_->fontMetrics().height() + 6);
    gradients_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gradients_->horizontalHeader()->setStretchLastSection(true);
    gradients_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    gradients_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gradients_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The speed's title follows the unit (see ShowReport).
    gradients_->setHorizontalHeaderLabels(
        {Tr("勾配 (%)"), QString(), Tr("最も軽いギア (rpm)"), Tr("帯")});
    for (int r = 0; r < velra::gear::kGradientTableRows; ++r)
        for (int column = 0; column < kGradientColumns; ++column) {
            auto* item = new QTableWidgetItem;
            // Figures right-aligned, the band's word at the left.
            item->setTextAlignment(column == kBandColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter);
            gradients_->setItem(r, column, item);
        }
    box->addWidget(gradients_);
}

void ClimbPanel::ShowUnits(velra::gear::UnitSystem units) {
    units_ = units;
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        const auto index = static_cast<std::size_t>(range.field);
        QLabel* unit = unitLabels_.at(index);
        const QString unitShown = UnitLabel(range.field, units_);
        if (unit->text() == unitShown) continue;
        unit->setText(unitShown);
        Edit(range.field)->setAccessibleName(SpokenName(range.field, units_));
        captions_.at(index)->setAccessibleName(SpokenName(range.field, units_));
    }
}

void ClimbPanel::Show(const velra::gear::ClimbEntry& entry,
                      const velra::gear::ClimbFormView& view) {
    if (entry.units != units_) ShowUnits(entry.units);
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        const auto index = static_cast<std::size_t>(range.field);
        const QString text = ToQString(entry.texts[index]);
        if (Edit(range.field)->text() != text) Edit(range.field)->setText(text);
    }
    position_->setCurrentIndex(
        PresetIndex(velra::gear::kCdaPresets, &velra::gear::CdaPreset::position, view.position));
    surface_->setCurrentIndex(
        PresetIndex(velra::gear::kCrrPresets, &velra::gear::CrrPreset::surface, view.surface));
    if (problems_ == view.problems) return;
    problems_ = view.problems;
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        const auto& problem = view.problems.at(static_cast<std::size_t>(range.field));
        QLabel* message = messages_.at(static_cast<std::size_t>(range.field));
        message->setVisible(problem.has_value());
        if (problem)
            message->setText(ClimbProblemText(*problem, separator_));
        else
            message->clear();
        // A screen reader says the problem when the field takes the focus.
        Edit(range.field)->setAccessibleDescription(message->text());
        LookLikeProblem(Edit(range.field), problem.has_value());
    }
}

void ClimbPanel::ShowReport(const velra::gear::ClimbReport& report, velra::gear::SpeedUnit unit,
                            const std::optional<velra::gear::ClimbReport>& reportB,
                            velra::gear::SpeedUnit unitB) {
    speed_->setText(SpeedText(report, unit));
    // While comparing each answer names its set-up; the climb, and so the
    // speed, is the same rider's for both.
    answer_->setText(
        reportB ? Tr("設定 %1：%2").arg(QStringLiteral("A"), AnswerText(report, unit))
                : AnswerText(report, unit));
    answerB_->setText(
        reportB ? Tr("設定 %1：%2").arg(QStringLiteral("B"), AnswerText(*reportB, unitB))
                : QString());
    answerB_->setVisible(reportB.has_value());

    gradients_->horizontalHeaderItem(kSpeedColumn)->setText(Tr("速度 (%1)").arg(UnitText(unit)));
    for (int r = 0; r < velra::gear::kGradientTableRows; ++r) {
        const velra::gear::GradientRow& row = report.gradients.at(static_cast<std::size_t>(r));
        const auto set = [this, r](int column, const QString& text) {
            gradients_->item(r, column)->setText(text);
        };
        set(kGradientColumn, QString::number(row.gradientPercent));
        set(kSpeedColumn, FigureText(row.speed, separator_));
        set(kRpmColumn, row.easiestRpm ? FigureText(*row.easiestRpm, separator_) : QString());
        set(kBandColumn, row.easiestRpm ? BandText(row.band) : QString());
    }
}

}  // namespace velra::ui::gear
