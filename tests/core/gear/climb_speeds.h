#pragma once
// Powers that hold a round speed on the climbing defaults' rider, bicycle
// and air, worked out by hand, so that the climbing tests can check cadences
// and suggested teeth at a known speed.
namespace velra::gear::test {

// 79 kg, CdA 0.32, Crr 0.004 and ρ = 101325 × 0.0289644 ÷ (8.31432 × 288.15)
// = 1.2249991559 at sea level and 15 °C: the power that holds 2.5 m/s on 10 %
// is [0.5 × 1.2249991559 × 0.3244 × 2.5³ + 0.004 × 774.99 × 2.5/√1.01
// + (91 + 21.75) × 2.5 × 10⁻³ + 774.99 × 0.1 × 2.5/√1.01] ÷ 0.976.
inline constexpr double kWattsFor2p5On10 = 208.897427219591;
// The same for 5 m/s on 4 % (√1.0016).
inline constexpr double kWattsFor5On4 = 200.687421214733;

}  // namespace velra::gear::test
