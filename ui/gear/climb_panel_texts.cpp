// The climbing panel's texts: labels, preset names and the one-line answer.
#include "ui/gear/climb_panel.h"

#include "core/gear/climb/field_units.h"

#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"

namespace velra::ui::gear {

QString ClimbPanel::FieldLabel(velra::gear::ClimbField field) {
    switch (field) {
        case velra::gear::ClimbField::Gradient:
            return Texts::tr("勾配");
        case velra::gear::ClimbField::Power:
            return Texts::tr("出力");
        case velra::gear::ClimbField::RiderMass:
            return Texts::tr("体重");
        case velra::gear::ClimbField::BikeMass:
            return Texts::tr("車体重量");
        case velra::gear::ClimbField::Cda:
            return Texts::tr("CdA");
        case velra::gear::ClimbField::Crr:
            return Texts::tr("Crr");
        case velra::gear::ClimbField::Altitude:
            return Texts::tr("標高");
        case velra::gear::ClimbField::Temperature:
            return Texts::tr("気温");
        case velra::gear::ClimbField::HeadWind:
            return Texts::tr("向かい風");
        case velra::gear::ClimbField::CadenceLow:
            return Texts::tr("ケイデンス下限");
        case velra::gear::ClimbField::CadenceHigh:
            return Texts::tr("ケイデンス上限");
    }
    return {};
}

// Every input has a key. Gradient and power, changed most, keep letters;
// the others take digits in the order Tab reaches them, as the page's keys
// must leave the letters of set-up A and B free (see setup_form.cpp).
QString ClimbPanel::FieldCaption(velra::gear::ClimbField field) {
    switch (field) {
        case velra::gear::ClimbField::Gradient:
            return Texts::tr("勾配(&G)");
        case velra::gear::ClimbField::Power:
            return Texts::tr("出力(&E)");
        case velra::gear::ClimbField::RiderMass:
            return Texts::tr("体重(&1)");
        case velra::gear::ClimbField::BikeMass:
            return Texts::tr("車体重量(&2)");
        case velra::gear::ClimbField::HeadWind:
            return Texts::tr("向かい風(&3)");
        case velra::gear::ClimbField::Altitude:
            return Texts::tr("標高(&4)");
        case velra::gear::ClimbField::Temperature:
            return Texts::tr("気温(&5)");
        case velra::gear::ClimbField::Cda:
            return Texts::tr("CdA(&7)");
        case velra::gear::ClimbField::Crr:
            return Texts::tr("Crr(&9)");
        case velra::gear::ClimbField::CadenceLow:
            return Texts::tr("ケイデンス下限(&0)");
        case velra::gear::ClimbField::CadenceHigh:
            return Texts::tr("ケイデンス上限(&H)");
    }
    return {};
}

QString ClimbPanel::PositionCaption() { return Texts::tr("姿勢(&6)"); }

QString ClimbPanel::SurfaceCaption() { return Texts::tr("タイヤと路面(&8)"); }

QString ClimbPanel::UnitLabel(velra::gear::ClimbField field, velra::gear::UnitSystem units) {
    return ToQString(velra::gear::ShownUnit(field, units));
}

QString ClimbPanel::SpokenName(velra::gear::ClimbField field, velra::gear::UnitSystem units) {
    const QString unit = UnitLabel(field, units);
    return unit.isEmpty() ? FieldLabel(field) : Texts::tr("%1 (%2)").arg(FieldLabel(field), unit);
}

QString ClimbPanel::PositionName(velra::gear::Position position) {
    switch (position) {
        case velra::gear::Position::Upright:
            return Texts::tr("上体を起こす");
        case velra::gear::Position::Hoods:
            return Texts::tr("ブラケット");
        case velra::gear::Position::Drops:
            return Texts::tr("下ハンドル");
        case velra::gear::Position::AeroBars:
            return Texts::tr("エアロバー");
    }
    return {};
}

QString ClimbPanel::SurfaceName(velra::gear::Surface surface) {
    switch (surface) {
        case velra::gear::Surface::RacingTyreSmoothAsphalt:
            return Texts::tr("レース用タイヤ・平滑な舗装");
        case velra::gear::Surface::RoadTyre:
            return Texts::tr("ロード用タイヤ");
        case velra::gear::Surface::Gravel:
            return Texts::tr("グラベル");
        case velra::gear::Surface::OffRoad:
            return Texts::tr("オフロード");
    }
    return {};
}

QString ClimbPanel::BandText(velra::gear::BandPlace place) {
    switch (place) {
        case velra::gear::BandPlace::Below:
            return Texts::tr("帯より低い");
        case velra::gear::BandPlace::Inside:
            return Texts::tr("帯内");
        case velra::gear::BandPlace::Above:
            return Texts::tr("帯より高い");
    }
    return {};
}

QString ClimbPanel::CustomValueName() { return Texts::tr("数値で指定"); }

QString ClimbPanel::SpeedText(const velra::gear::ClimbReport& report,
                              velra::gear::SpeedUnit unit) const {
    return Texts::tr("速度 %1 %2").arg(FigureText(report.speedInUnit, separator_), UnitText(unit));
}

QString ClimbPanel::AnswerText(const velra::gear::ClimbReport& report,
                               velra::gear::SpeedUnit unit) const {
    if (!report.answer) return {};
    const velra::gear::ClimbAnswer& answer = *report.answer;
    using Kind = velra::gear::ClimbAnswer::Kind;
    if (answer.kind == Kind::Standing) return Texts::tr("この出力では進めません");
    if (answer.kind == Kind::NoPedallingNeeded)
        return Texts::tr("ペダルをこがなくても %1 %2 で進みます")
            .arg(FigureText(report.speedInUnit, separator_), UnitText(unit));
    const velra::gear::GearCadence& gear = report.gears.at(static_cast<std::size_t>(answer.gear));
    // With a hub the name carries the hub gear: its teeth alone name every one.
    const QString name = GearName(gear);
    const QString rpm = FigureText(gear.rpm, separator_);
    if (answer.kind == Kind::BestGear)
        return gear.inBand ? Texts::tr("%1 が最適: %2 rpm").arg(name, rpm)
                           : Texts::tr("%1 が最も近い: %2 rpm（帯の外）").arg(name, rpm);
    const QString below = Texts::tr("最も軽い %1 でも %2 rpm で帯より低い").arg(name, rpm);
    if (answer.sprocketNeeded && answer.chainringNeeded)
        return Texts::tr("%1。リア %2T 以上かフロント %3T 以下が必要です")
            .arg(below, QString::number(*answer.sprocketNeeded),
                 QString::number(*answer.chainringNeeded));
    if (answer.sprocketNeeded)
        return Texts::tr("%1。リア %2T 以上が必要です")
            .arg(below, QString::number(*answer.sprocketNeeded));
    if (answer.chainringNeeded)
        return Texts::tr("%1。フロント %2T 以下が必要です")
            .arg(below, QString::number(*answer.chainringNeeded));
    return Texts::tr("%1。選べる歯数では帯に届きません").arg(below);
}

}  // namespace velra::ui::gear
