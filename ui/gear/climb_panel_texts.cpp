// The climbing panel's texts: its captions with their keys, which are the
// window's own; the names, the presets' and the answer come from the core.
#include "ui/gear/climb_panel.h"

#include "core/gear/climb/field_units.h"
#include "core/gear/wording/climb.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

namespace velra::ui::gear {

QString ClimbPanel::FieldLabel(velra::gear::ClimbField field) {
    return ToQString(velra::gear::ClimbFieldName(field, WindowLanguage()));
}

// Every input has a key. Gradient and power, changed most, keep letters;
// the others take digits in the order Tab reaches them, as the page's keys
// must leave the letters of set-up A and B free (see setup_form.cpp).
QString ClimbPanel::FieldCaption(velra::gear::ClimbField field) {
    switch (field) {
        case velra::gear::ClimbField::Gradient:
            return Tr("勾配(&G)");
        case velra::gear::ClimbField::Power:
            return Tr("出力(&E)");
        case velra::gear::ClimbField::RiderMass:
            return Tr("体重(&1)");
        case velra::gear::ClimbField::BikeMass:
            return Tr("車体重量(&2)");
        case velra::gear::ClimbField::HeadWind:
            return Tr("向かい風(&3)");
        case velra::gear::ClimbField::Altitude:
            return Tr("標高(&4)");
        case velra::gear::ClimbField::Temperature:
            return Tr("気温(&5)");
        case velra::gear::ClimbField::Cda:
            return Tr("CdA(&7)");
        case velra::gear::ClimbField::Crr:
            return Tr("Crr(&9)");
        case velra::gear::ClimbField::CadenceLow:
            return Tr("ケイデンス下限(&0)");
        case velra::gear::ClimbField::CadenceHigh:
            return Tr("ケイデンス上限(&H)");
    }
    return {};
}

QString ClimbPanel::PositionCaption() { return Tr("姿勢(&6)"); }

QString ClimbPanel::SurfaceCaption() { return Tr("タイヤと路面(&8)"); }

QString ClimbPanel::UnitLabel(velra::gear::ClimbField field, velra::gear::UnitSystem units) {
    return ToQString(velra::gear::ShownUnit(field, units));
}

QString ClimbPanel::SpokenName(velra::gear::ClimbField field, velra::gear::UnitSystem units) {
    return ToQString(velra::gear::ClimbFieldSpokenName(field, units, WindowLanguage()));
}

QString ClimbPanel::PositionName(velra::gear::Position position) {
    return ToQString(velra::gear::PositionName(position, WindowLanguage()));
}

QString ClimbPanel::SurfaceName(velra::gear::Surface surface) {
    return ToQString(velra::gear::SurfaceName(surface, WindowLanguage()));
}

QString ClimbPanel::BandText(velra::gear::BandPlace place) {
    return ToQString(velra::gear::BandText(place, WindowLanguage()));
}

QString ClimbPanel::CustomValueName() {
    return ToQString(velra::gear::CustomValueName(WindowLanguage()));
}

QString ClimbPanel::SpeedText(const velra::gear::ClimbReport& report,
                              velra::gear::SpeedUnit unit) const {
    return ToQString(velra::gear::ClimbSpeedText(report, unit, separator_, WindowLanguage()));
}

QString ClimbPanel::AnswerText(const velra::gear::ClimbReport& report,
                               velra::gear::SpeedUnit unit) const {
    return ToQString(velra::gear::ClimbAnswerText(report, unit, separator_, WindowLanguage()));
}

}  // namespace velra::ui::gear
