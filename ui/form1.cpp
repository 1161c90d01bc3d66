#include "ui/form1.h"

#include "core/decimal_separator.h"
#include "core/presets.h"
#include "ui/event_guard.h"
#include "ui/form1_layout.h"
#include "ui/form_widgets.h"
#include "ui/japanese_font.h"
#include "ui/spin_field.h"

#include <QEvent>
#include <QGroupBox>
#include <QLocale>
#include <QMenuBar>
#include <QProxyStyle>

#include <map>

namespace velra::ui {

namespace {

QString Text(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// The locale's decimal separator as one byte; "." when it is not a single
// ASCII character.
char LocaleDecimalSeparator() {
    const QByteArray separator = QLocale().decimalPoint().toUtf8();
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

using Handler = void (Form1Handlers::*)();

// Change handlers in the order of the spin fields fse1..fse3, rse1..rse9.
constexpr std::array<Handler, 12> kChangeHandlers{
    &Form1Handlers::fse1Change, &Form1Handlers::fse2Change, &Form1Handlers::fse3Change,
    &Form1Handlers::rse1Change, &Form1Handlers::rse2Change, &Form1Handlers::rse3Change,
    &Form1Handlers::rse4Change, &Form1Handlers::rse5Change, &Form1Handlers::rse6Change,
    &Form1Handlers::rse7Change, &Form1Handlers::rse8Change, &Form1Handlers::rse9Change};

constexpr std::array<Handler, 5> kRadioHandlers{
    &Form1Handlers::RadioButton1Click, &Form1Handlers::RadioButton2Click,
    &Form1Handlers::RadioButton3Click, &Form1Handlers::RadioButton4Click,
    &Form1Handlers::RadioButton5Click};

QWidget* Create(const ControlLayout& layout, QWidget* parent) {
    switch (layout.kind) {
        case Kind::GroupBox: {
            auto* box = new QGroupBox(Text(layout.text), parent);
            // Qt would otherwise announce a nested box by its outer box's title.
            box->setAccessibleName(box->title());
            return box;
        }
        case Kind::RadioButton: {
            auto* radio = new TRadioButton(Text(layout.text), parent);
            radio->setChecked(layout.checked);
            return radio;
        }
        case Kind::ListBox:
            return new TListBox(parent);
        case Kind::Label:
            return new QLabel(Text(layout.text), parent);
        case Kind::Edit: {
            auto* edit = new TEdit(parent);
            edit->setMaxLength(layout.maxLength);
            edit->setText(Text(layout.text));
            return edit;
        }
        case Kind::SpinField: {
            auto* spin = new TSpinField(parent);
            spin->SetMinValue(1);
            spin->SetMaxValue(60);
            spin->SetIncrement(1);
            spin->SetValue(Text(layout.text).toInt());
            return spin;
        }
        case Kind::Cell: {
            auto* cell = new TStaticText(parent);
            cell->setText(Text(layout.text));
            cell->setCursor(Qt::PointingHandCursor);
            return cell;
        }
        case Kind::Readout: {
            auto* readout = new TStaticText(parent);
            readout->setText(Text(layout.text));
            // The only control with a hint: it shows after the pointer has
            // rested 500 ms and hides after 2.5 s.
            readout->setStyle(new HintTimingStyle(readout));
            readout->setToolTipDuration(2500);
            return readout;
        }
    }
    return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("velra401");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(JapaneseFont(12));
    SetDecimalSeparator(LocaleDecimalSeparator());

    BuildMenus();
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    BuildControls(client);

    controls_ = std::make_unique<QtFormControls>(*this);
    handlers_ = std::make_unique<Form1Handlers>(*controls_);
    // Handlers are bound only now, so loading the stored state raised nothing.
    WireEvents();
    handlers_->FormCreate();
    setFixedSize(sizeHint());
}

TForm1::~TForm1() = default;

void TForm1::BuildMenus() {
    menuBar()->setObjectName("MainMenu1");
    QMenu* velra400 = menuBar()->addMenu("velra401(&V)");
    velra400->setObjectName("velra400");
    gearTable1_ = velra400->addAction(QStringLiteral("ギア表(&G)..."));
    gearTable1_->setObjectName(QStringLiteral("GearTable1"));
    velra400->addSeparator();
    exit1_ = velra400->addAction("終了(&X)");
    exit1_->setObjectName("Exit1");
    QMenu* help = menuBar()->addMenu("ヘルプ(&H)");
    help->setObjectName("Help");
    about1_ = help->addAction("バージョン情報(&A)");
    about1_->setObjectName("About1");
}

void TForm1::BuildControls(QWidget* client) {
    std::map<std::string_view, QWidget*> byName{{"", client}};
    std::map<QWidget*, std::map<int, QWidget*>> tabStops;
    for (const ControlLayout& layout : kForm1Layout) {
        QWidget* parent = byName.at(layout.parent);
        QWidget* w = Create(layout, parent);
        w->setObjectName(Text(layout.name));
        w->setGeometry(layout.left, layout.top, layout.width, layout.height);
        if (layout.fontPixels != 12) w->setFont(JapaneseFont(layout.fontPixels));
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

    auto* fexa = client->findChild<TListBox*>("fexa");
    for (const Preset& row : kTriplePresets.rows) fexa->AddItem(Text(row.text));
    auto* rexa = client->findChild<TListBox*>("rexa");
    for (const Preset& row : kCassette9Presets.rows) rexa->AddItem(Text(row.text));
}

void TForm1::WireEvents() {
    Form1Handlers* h = handlers_.get();
    for (int i = 0; i < 12; ++i) {
        auto* spin = qobject_cast<TSpinField*>(controls_->widget(static_cast<velra::Control>(i)));
        const Handler change = kChangeHandlers[static_cast<std::size_t>(i)];
        connect(spin, &QLineEdit::textChanged, this,
                [h, change] { Guarded([&] { (h->*change)(); }); });
        spin->OnKeyDown = [h](int& key, Qt::KeyboardModifiers) {
            Guarded([&] { h->rse9KeyDown(key); });
        };
        spin->OnKeyPress = [h](char& key) { Guarded([&] { h->rse9KeyPress(key); }); };
    }
    for (int i = 0; i < 5; ++i) {
        auto* radio = qobject_cast<TRadioButton*>(controls_->widget(
            static_cast<velra::Control>(static_cast<int>(velra::Control::RadioButton1) + i)));
        const Handler click = kRadioHandlers[static_cast<std::size_t>(i)];
        connect(radio, &TRadioButton::Click, this, [h, click] { Guarded([&] { (h->*click)(); }); });
    }
    auto* fexa = qobject_cast<TListBox*>(controls_->widget(velra::Control::fexa));
    connect(fexa, &TListBox::Click, this, [h] { Guarded([&] { h->fexaClick(); }); });
    auto* rexa = qobject_cast<TListBox*>(controls_->widget(velra::Control::rexa));
    connect(rexa, &TListBox::Click, this, [h] { Guarded([&] { h->rexaClick(); }); });

    for (velra::Control c : {velra::Control::Edit1, velra::Control::Edit2}) {
        auto* edit = qobject_cast<TEdit*>(controls_->widget(c));
        edit->OnKeyPress = [h](char& key) { Guarded([&] { h->Edit1KeyPress(key); }); };
    }
    connect(qobject_cast<TEdit*>(controls_->widget(velra::Control::Edit1)), &QLineEdit::textChanged,
            this, [h] { Guarded([&] { h->Edit1Change(); }); });

    for (int n = 1; n <= 27; ++n) {
        auto* cell = qobject_cast<TStaticText*>(controls_->widget(Cell(n)));
        connect(cell, &TStaticText::Click, this, [h, n] { Guarded([&] { h->CellClick(n); }); });
    }
}

// The decimal separator follows the user's locale while the program runs.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) SetDecimalSeparator(LocaleDecimalSeparator());
    QMainWindow::changeEvent(event);
}

}  // namespace velra::ui
