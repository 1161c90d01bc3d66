#include "ui/main_window/form1.h"

#include "core/common/decimal_separator.h"
#include "core/main_window/events.h"
#include "core/main_window/layout.h"
#include "core/main_window/presets.h"
#include "ui/common/event_guard.h"
#include "ui/common/japanese_font.h"
#include "ui/common/utf8_text.h"
#include "ui/main_window/form_widgets.h"
#include "ui/main_window/repeat_button.h"
#include "ui/main_window/spin_arrows.h"
#include "ui/main_window/spin_field.h"

#include <QEvent>
#include <QGroupBox>
#include <QLocale>
#include <QMenuBar>
#include <QProxyStyle>

#include <functional>
#include <map>

namespace velra::ui {

namespace {

// The locale's decimal separator as one byte; "." when it is not a single
// ASCII character.
char LocaleDecimalSeparator() {
    const std::string separator = ToUtf8(QLocale().decimalPoint());
    return separator.size() == 1 ? separator.front() : '.';
}

// Qt's hint delay comes from the style of the widget under the pointer.
class HintTimingStyle : public QProxyStyle {
  public:
    explicit HintTimingStyle(QObject* owner) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 500;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Binds `run` to the click of whichever clickable kind `w` is.
template <class Clickable>
bool ConnectClick(QWidget* w, QObject* context, const std::function<void()>& run) {
    auto* clickable = qobject_cast<Clickable*>(w);
    if (clickable == nullptr) return false;
    QObject::connect(clickable, &Clickable::Click, context, run);
    return true;
}

QWidget* Create(const ControlLayout& layout, QWidget* parent) {
    switch (layout.kind) {
        case Kind::GroupBox: {
            auto* box = new QGroupBox(ToQString(layout.text), parent);
            // Qt would otherwise announce a nested box by its outer box's title.
            box->setAccessibleName(box->title());
            return box;
        }
        case Kind::RadioButton: {
            auto* radio = new TRadioButton(ToQString(layout.text), parent);
            radio->setChecked(layout.checked);
            return radio;
        }
        case Kind::ListBox:
            return new TListBox(parent);
        case Kind::Label:
            return new QLabel(ToQString(layout.text), parent);
        case Kind::Edit: {
            auto* edit = new TEdit(parent);
            edit->setMaxLength(layout.maxLength);
            edit->setText(ToQString(layout.text));
            return edit;
        }
        case Kind::SpinField: {
            auto* spin = new TSpinField(parent);
            spin->SetMinValue(kMinTeeth);
            spin->SetMaxValue(kMaxTeeth);
            spin->SetIncrement(1);
            spin->SetValue(ToQString(layout.text).toInt());
            return spin;
        }
        case Kind::Cell: {
            auto* cell = new TRatioCell(parent);
            cell->setText(ToQString(layout.text));
            cell->setCursor(Qt::PointingHandCursor);
            return cell;
        }
        case Kind::Readout: {
            auto* readout = new TStaticText(parent);
            readout->setText(ToQString(layout.text));
            // The only control with a hint: it shows after the pointer has
            // rested 500 ms and hides after 2.5 s.
            readout->setStyle(new HintTimingStyle(readout));
            readout->setToolTipDuration(2500);
            return readout;
        }
    }
    return nullptr;
}

// Names from the window's table; a spin field's arrows are named after it.
void NameForAssistiveTechnology(QWidget& w, std::string_view control) {
    const QString name = ToQString(AccessibleNameOf(control));
    if (name.isEmpty()) return;
    w.setAccessibleName(name);
    if (auto* spin = qobject_cast<TSpinField*>(&w)) {
        TSpinArrows* arrows = spin->Button();
        const QString blank = QStringLiteral(" ");
        arrows->setAccessibleName(name + blank + ToQString(kArrowPairName));
        arrows->UpButton()->setAccessibleName(name + blank + ToQString(kUpArrowName));
        arrows->DownButton()->setAccessibleName(name + blank + ToQString(kDownArrowName));
    }
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("velra401"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(JapaneseFont(kWindowFontPixels));
    SetDecimalSeparator(LocaleDecimalSeparator());

    BuildMenus();
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setAccessibleName(ToQString(AccessibleNameOf("client")));
    setCentralWidget(client);
    BuildControls(client);

    controls_ = std::make_unique<QtFormControls>(*this);
    handlers_ = std::make_unique<Form1Handlers>(*controls_);
    // The stored captions are written with "."; they are shown with the
    // locale's separator like every number computed later.
    handlers_->DecimalSeparatorChange('.');
    // Handlers are bound only now, so loading the stored state raised nothing.
    WireEvents();
    handlers_->FormCreate();
    setFixedSize(sizeHint());
}

TForm1::~TForm1() = default;

void TForm1::BuildMenus() {
    menuBar()->setObjectName("MainMenu1");
    menuBar()->setAccessibleName(ToQString(AccessibleNameOf("MainMenu1")));
    QMenu* velra400 = menuBar()->addMenu(QStringLiteral("velra401(&V)"));
    velra400->setObjectName("velra400");
    velra400->setAccessibleName(ToQString(AccessibleNameOf("velra400")));
    gearTable1_ = velra400->addAction(QStringLiteral("ギア表(&G)..."));
    gearTable1_->setObjectName(QStringLiteral("GearTable1"));
    velra400->addSeparator();
    exit1_ = velra400->addAction(QStringLiteral("終了(&X)"));
    exit1_->setObjectName("Exit1");
    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName("Help");
    help->setAccessibleName(ToQString(AccessibleNameOf("Help")));
    about1_ = help->addAction(QStringLiteral("バージョン情報(&A)"));
    about1_->setObjectName("About1");
}

void TForm1::BuildControls(QWidget* client) {
    std::map<std::string_view, QWidget*> byName{{"", client}};
    std::map<QWidget*, std::map<int, QWidget*>> tabStops;
    for (const ControlLayout& layout : kForm1Layout) {
        QWidget* parent = byName.at(layout.parent);
        QWidget* w = Create(layout, parent);
        w->setObjectName(ToQString(layout.name));
        NameForAssistiveTechnology(*w, layout.name);
        w->setGeometry(layout.left, layout.top, layout.width, layout.height);
        if (layout.fontPixels != kWindowFontPixels) w->setFont(JapaneseFont(layout.fontPixels));
        // The stand-in face is wider than the original one: a radio button
        // grows to the right so that its whole caption stays visible.
        if (layout.kind == Kind::RadioButton)
            w->resize(std::max(layout.width, w->sizeHint().width()), layout.height);
        // A caption label is sized to its text and keeps its right edge, so
        // that the captions still line up in front of the fields.
        if (layout.kind == Kind::Label && !layout.text.empty()) {
            const QSize text = w->sizeHint();
            w->setGeometry(layout.left + layout.width - text.width(), layout.top, text.width(),
                           text.height());
        }
        if (layout.kind == Kind::Edit || layout.kind == Kind::SpinField) {
            // Their context menu has no items and never pops up by itself:
            // a right-click there opens no menu of the program's own.
            w->setContextMenuPolicy(Qt::CustomContextMenu);
        }
        if (layout.tabOrder < 0) {
            w->setFocusPolicy(Qt::NoFocus);
        } else {
            tabStops[parent][layout.tabOrder] = w;
        }
        byName[layout.name] = w;
    }
    // The global tab chain walks each parent's children in their tab order,
    // depth first from the client area.
    std::vector<QWidget*> chain;
    const std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        for (const auto& [order, w] : tabStops[parent]) {
            if (w->focusPolicy() != Qt::NoFocus && !qobject_cast<QGroupBox*>(w)) chain.push_back(w);
            walk(w);
        }
    };
    walk(client);
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    for (QGroupBox* box : client->findChildren<QGroupBox*>()) box->setFocusPolicy(Qt::NoFocus);

    // The edits are announced by the labels in front of them.
    qobject_cast<QLabel*>(byName.at("Label1"))->setBuddy(byName.at("Edit1"));
    qobject_cast<QLabel*>(byName.at("Label2"))->setBuddy(byName.at("Edit2"));

    auto* fexa = client->findChild<TListBox*>(QStringLiteral("fexa"));
    for (const Preset& row : kTriplePresets.rows) fexa->AddItem(ToQString(row.text));
    auto* rexa = client->findChild<TListBox*>(QStringLiteral("rexa"));
    for (const Preset& row : kCassette9Presets.rows) rexa->AddItem(ToQString(row.text));
}

void TForm1::WireEvents() {
    Form1Handlers* h = handlers_.get();
    for (const ControlEvents& events : kForm1Events) {
        QWidget* w = controls_->widget(events.control);
        if (const auto change = events.change) {
            connect(qobject_cast<QLineEdit*>(w), &QLineEdit::textChanged, this,
                    [h, change] { Guarded([&] { (h->*change)(); }); });
        }
        if (const auto click = events.click) {
            const std::function<void()> run = [h, click] { Guarded([&] { (h->*click)(); }); };
            if (!ConnectClick<TRadioButton>(w, this, run) && !ConnectClick<TListBox>(w, this, run))
                ConnectClick<TStaticText>(w, this, run);
        }
        if (const auto keyDown = events.keyDown) {
            qobject_cast<TSpinField*>(w)->OnKeyDown = [h, keyDown](int& key,
                                                                   Qt::KeyboardModifiers) {
                Guarded([&] { (h->*keyDown)(key); });
            };
        }
        if (const auto keyPress = events.keyPress) {
            const auto run = [h, keyPress](char& key) { Guarded([&] { (h->*keyPress)(key); }); };
            if (auto* spin = qobject_cast<TSpinField*>(w)) {
                spin->OnKeyPress = run;
            } else {
                qobject_cast<TEdit*>(w)->OnKeyPress = run;
            }
        }
    }
}

// The decimal separator follows the user's locale while the program runs.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange && handlers_) {
        const char before = DecimalSeparator();
        SetDecimalSeparator(LocaleDecimalSeparator());
        handlers_->DecimalSeparatorChange(before);
    }
    QMainWindow::changeEvent(event);
}

}  // namespace velra::ui
