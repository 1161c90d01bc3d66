#pragma once
// The gear window with its find panel, for the window's find tests: the
// panel's list once searched, the two set-up forms and ways to type into
// them as a rider does.
#include "core/gear/find/find.h"
#include "tests/widgets/find_panel_fixture.h"
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/find_panel.h"
#include "core/gear/find/step_text.h"
#include "core/gear/setup_text.h"
#include "ui/gear/setup_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace velra::test {

class GearWindowFindTest : public GearWindowTest {
  protected:
    ui::gear::FindPanel* Find() { return Child<ui::gear::FindPanel>("find"); }
    // Shows the find tab and waits for its list.
    QTableView* ShownRows() {
        Child<QTabWidget>("sidePanels")->setCurrentWidget(Find());
        ui::gear::WaitForSearch(*Find());
        return Find()->findChild<QTableView*>(QStringLiteral("findRows"));
    }
    ui::gear::SetupForm* FormA() {
        for (auto* form : Window()->findChildren<ui::gear::SetupForm*>())
            if (form->objectName() != QStringLiteral("setupB")) return form;
        return nullptr;
    }
    ui::gear::SetupForm* FormB() { return Child<ui::gear::SetupForm>("setupB"); }
    static void TypeIn(ui::gear::SetupForm* form, const char* field, const QString& text) {
        ui::gear::Type(form->findChild<QLineEdit*>(QString::fromLatin1(field)), text);
    }
    // Types a size into the form's tyre box and ends it with Enter.
    static void TypeTyre(ui::gear::SetupForm* form, const QString& size) {
        auto* box = form->findChild<QComboBox*>(QStringLiteral("tyres"));
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, size);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QString TyreText(ui::gear::SetupForm* form) {
        return form->findChild<QComboBox*>(QStringLiteral("tyres"))->currentText();
    }
    static void ChooseCrank(ui::gear::SetupForm* form, int tenthMm) {
        auto* crank = form->findChild<QComboBox*>(QStringLiteral("crank"));
        crank->setCurrentIndex(crank->findData(tenthMm));
    }
    // One ring with the 10-speed mountain-bike cassettes, of which a class
    // takes 11-36 alone; 55 km/h at 100 rpm and 30 rpm on the climb at least.
    void SearchOneRingTenSpeeds() {
        velra::gear::FindChoices choices;
        choices.rings = 1;
        choices.speeds = 10;
        choices.use = velra::gear::Use::Mtb;
        choices.drive = velra::gear::DriveKind::Derailleur;
        choices.lowestCadenceRpm = 30;
        choices.topSpeedMilli = 55000;
        choices.topCadenceRpm = 100;
        ChooseFind(choices);
    }
    // Picks and types the choices into the find panel, as the rider does.
    void ChooseFind(const velra::gear::FindChoices& c) {
        using namespace velra::gear;
        ui::gear::GearWindow& window = *Window();
        window.Act(PickFindRings{c.rings});
        window.Act(PickFindSpeeds{c.speeds});
        window.Act(PickFindUse{c.use});
        window.Act(PickFindDrive{c.drive});
        window.Act(PickFindDerailleur{c.derailleurClass});
        window.Act(EditFindText{FindText::LowestCadence, std::to_string(c.lowestCadenceRpm)});
        window.Act(EditFindText{FindText::TopSpeed,
                                SetupValueText(SetupField::Speed, c.topSpeedMilli, '.')});
        window.Act(EditFindText{FindText::TopCadence, std::to_string(c.topCadenceRpm)});
        window.Act(EditFindText{FindText::MaxStep, c.maxStepTenthPercent
                                                       ? MaxStepText(*c.maxStepTenthPercent, '.')
                                                       : std::string()});
    }
};

}  // namespace velra::test
