// The climbing panel's texts: labels, preset names and the one-line answer.
#include "ui/gear/climb_panel.h"

#include "core/gear/climb/field_units.h"

#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"

namespace velra::ui::gear {

QString ClimbPanel::FieldLabel(velra::gear::ClimbField field) {
    switch (field) {
        case velra::gear::ClimbField::Gradient:
            return Tr("勾配");
        case velra::gear::ClimbField::Power:
            return Tr("出力");
        case velra::gear::ClimbField::RiderMass:
            return Tr("体重");
        case velra::gear::ClimbField::BikeMass:
            return Tr("車体重量");
        case velra::gear::ClimbField::Cda:
            return Tr("CdA");
        case velra::gear::ClimbField::Crr:
            return Tr("Crr");
        case velra::gear::ClimbField::Altitude:
            return Tr("標高");
        case velra::gear::ClimbField::Temperature:
            return Tr("気温");
        case velra::gear::ClimbField::HeadWind:
            return Tr("向かい風");
        case velra::gear::ClimbField::CadenceLow:
            return Tr("ケイデンス下限");
        case velra::gear::ClimbField::CadenceHigh:
            return Tr("ケイデンス上限");
    }
    return {};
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
    const QString unit = UnitLabel(field, units);
    return unit.isEmpty() ? FieldLabel(field) : Tr("%1 (%2)").arg(FieldLabel(field), unit);
}

QString ClimbPanel::PositionName(velra::gear::Position position) {
    switch (position) {
        case velra::gear::Position::Upright:
            return Tr("上体を起こす");
        case velra::gear::Position::Hoods:
            return Tr("ブラケット");
        case velra::gear::Position::Drops:
            return Tr("下ハンドル");
        case velra::gear::Position::AeroBars:
            return Tr("エアロバー");
    }
    return {};
}

QString ClimbPanel::SurfaceName(velra::gear::Surface surface) {
    switch (surface) {
        case velra::gear::Surface::RacingTyreSmoothAsphalt:
            return Tr("レース用タイヤ・平滑な舗装");
        case velra::gear::Surface::RoadTyre:
            return Tr("ロード用タイヤ");
        case velra::gear::Surface::Gravel:
            return Tr("グラベル");
        case velra::gear::Surface::OffRoad:
            return Tr("オフロード");
    }
    return {};
}

QString ClimbPanel::BandText(velra::gear::BandPlace place) {
    switch (place) {
        case velra::gear::BandPlace::Below:
            return Tr("帯より低い");
        case velra::gear::BandPlace::Inside:
            return Tr("帯内");
        case velra::gear::BandPlace::Above:
            return Tr("帯より高い");
    }
    return {};
}

QString ClimbPanel::CustomValueName() { return Tr("数値で指定"); }

QString ClimbPanel::SpeedText(const velra::gear::ClimbReport& report,
                              velra::gear::SpeedUnit unit) const {
    return Tr("速度 %1 %2").arg(FigureText(report.speedInUnit, separator_), UnitText(unit));
}

QString ClimbPanel::AnswerText(const velra::gear::ClimbReport& report,
                               velra::gear::SpeedUnit unit) const {
    if (!report.answer) return {};
    const velra::gear::ClimbAnswer& answer = *report.answer;
    using Kind = velra::gear::ClimbAnswer::Kind;
    if (answer.kind == Kind::Standing) return Tr("この出力では進めません");
    if (answer.kind == Kind::NoPedallingNeeded)
        return Tr("ペダルをこがなくても %1 %2 で進みます")
            .arg(FigureText(report.speedInUnit, separator_), UnitText(unit));
    const velra::gear::GearCadence& gear = report.gears.at(static_cast<std::size_t>(answer.gear));
    // With a hub the name carries the hub gear: its teeth alone name every one.
    const QString name = GearName(gear);
    const QString rpm = FigureText(gear.rpm, separator_);
    if (answer.kind == Kind::BestGear)
        return gear.inBand ? Tr("%1 が最適: %2 rpm").arg(name, rpm)
                           : Tr("%1 が最も近い: %2 rpm（帯の外）").arg(name, rpm);
    const QString below = Tr("最も軽い %1 でも %2 rpm で帯より低い").arg(name, rpm);
    if (answer.sprocketNeeded && answer.chainringNeeded)
        return Tr("%1。リア %2T 以上かフロント %3T 以下が必要です")
            .arg(below, QString::number(*answer.sprocketNeeded),
                 QString::number(*answer.chainringNeeded));
    if (answer.sprocketNeeded)
        return Tr("%1。リア %2T 以上が必要です")
            .arg(below, QString::number(*answer.sprocketNeeded));
    if (answer.chainringNeeded)
        return Tr("%1。フロント %2T 以下が必要です")
            .arg(below, QString::number(*answer.chainringNeeded));
    return Tr("%1。選べる歯数では帯に届きません").arg(below);
}

}  // namespace velra::ui::gear
