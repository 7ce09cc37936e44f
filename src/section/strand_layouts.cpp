// Prestressing strands: the built-in strand table and the two square perimeter layouts.
#include <array>
#include <cstddef>

#include "engine/state/options.h"
#include "engine/state/run_status.h"
#include "section/section_layouts.h"

namespace tavri {

namespace {

struct Strand_Size_Entry {
  double Diameter;  // in
  double Area;      // in^2
};

// Nominal sizes of the grades 0 to 4, size index 0 first (inches, square inches).
constexpr std::array<Strand_Size_Entry, 7> Sizes_PCI250 = {
    {{0.34, 0.058}, {0.25, 0.036}, {0.3125, 0.058}, {0.375, 0.08}, {0.4375, 0.108}, {0.5, 0.144}, {0.6, 0.216}}};
constexpr std::array<Strand_Size_Entry, 8> Sizes_PCI270 = {{{0.34, 0.058},
                                                             {0.375, 0.085},
                                                             {0.4375, 0.115},
                                                             {0.5, 0.153},
                                                             {0.5, 0.167},
                                                             {0.5625, 0.192},
                                                             {0.6, 0.217},
                                                             {0.7, 0.294}}};
constexpr std::array<Strand_Size_Entry, 5> Sizes_PCI300 = {
    {{0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}}};
constexpr std::array<Strand_Size_Entry, 6> Sizes_Smooth = {
    {{0.75, 0.442}, {0.875, 0.601}, {1.0, 0.785}, {1.125, 0.994}, {1.25, 1.227}, {1.375, 1.485}}};

// Deformed bars of 150 to 160 ksi: the ultimate strength goes with the size.
struct Deformed_Bar_Entry {
  double UltimateStrength;  // psi
  double Diameter;          // in
  double Area;              // in^2
};
constexpr std::array<Deformed_Bar_Entry, 6> Sizes_Deformed = {{{157000.0, 0.625, 0.28},
                                                                {150000.0, 1.0, 0.85},
                                                                {160000.0, 1.0, 0.85},
                                                                {150000.0, 1.25, 1.25},
                                                                {160000.0, 1.25, 1.25},
                                                                {150000.0, 1.375, 1.58}}};

// Carbon-fibre composite cable: its own rows in each unit system.
struct CFCC_Entry {
  double UltimateStrength;  // psi or kPa
  double Modulus;           // ksi or kPa
  double Diameter;          // in or m
  double Area;              // in^2 or m^2
};
constexpr std::array<CFCC_Entry, 11> CFCC_US = {{{362596.0, 24221.42, 0.2, 0.0236},
                                                 {354435.0, 22480.96, 0.3, 0.0482},
                                                 {353813.0, 22480.96, 0.4, 0.0896},
                                                 {351146.0, 22480.96, 0.5, 0.1178},
                                                 {338758.0, 22480.96, 0.6, 0.1792},
                                                 {335959.0, 22480.96, 0.7, 0.2342},
                                                 {222270.0, 19870.26, 0.8, 0.3196},
                                                 {222294.0, 19870.26, 1.0, 0.4723},
                                                 {214845.0, 19870.26, 1.1, 0.6216},
                                                 {206322.0, 18419.88, 1.4, 0.9164},
                                                 {217912.0, 21030.57, 1.6, 1.238}}};
constexpr std::array<CFCC_Entry, 11> CFCC_SI = {{{2500000.0, 167000000.0, 0.005, 0.0000152},
                                                 {2443730.0, 155000000.0, 0.0075, 0.0000311},
                                                 {2439446.0, 155000000.0, 0.0105, 0.0000578},
                                                 {2421053.0, 155000000.0, 0.0125, 0.000076},
                                                 {2335640.0, 155000000.0, 0.0152, 0.0001156},
                                                 {2316347.0, 155000000.0, 0.0172, 0.0001511},
                                                 {1532493.0, 137000000.0, 0.0205, 0.0002062},
                                                 {1532655.0, 137000000.0, 0.0255, 0.0003047},
                                                 {1481297.0, 137000000.0, 0.0285, 0.000401},
                                                 {1422530.0, 127000000.0, 0.0355, 0.0005912},
                                                 {1502441.0, 145000000.0, 0.04, 0.0007087}}};

// Moduli of the strand steels, US customary ksi and SI kPa.
constexpr double Strand_Modulus_US = 28000.0;
constexpr double Strand_Modulus_SI = 193053204.0;
constexpr double Bar_Modulus_US = 29000.0;
constexpr double Bar_Modulus_SI = 199947761.3;
constexpr double Metres_Per_Inch = 0.0254;

template <std::size_t N>
bool Size_In_Row(const std::array<Strand_Size_Entry, N>&, int32_t size) {
  return size >= 0 && static_cast<std::size_t>(size) < N;
}

// Strand k lies on the perimeter runs: bottom face, right face interior, top face, left face interior.
void Place_Square_Perimeter(Bar_Coordinates& X, Bar_Coordinates& Y, double a, int32_t N, int32_t nb, int32_t vr) {
  const int32_t n_placed = N > Max_Section_Bars ? Max_Section_Bars : N;
  int32_t k = 0;
  const auto place = [&](double x, double y) {
    if (k >= n_placed) return;
    ++k;
    X[k] = x;
    Y[k] = y;
  };
  // Corners are on the horizontal faces, so each face run has at least two strands (nb >= 2).
  const double sx = 2.0 * a / (nb - 1);
  for (int32_t j = 1; j <= nb; ++j) place(-a + (j - 1) * sx, -a);
  // Interior strands of a vertical face: evenly spaced between the corners; an even count is shifted
  // by half a spacing (up on the right face, down on the left face).
  const double w = vr > 0 ? 2.0 * a / (vr + 1) : 0.0;
  const int32_t I = vr > 0 ? (vr - 1) / 2 + 1 : 0;
  for (int32_t j = 1; j <= vr; ++j) place(a, (j - I) * w);
  for (int32_t j = 1; j <= nb; ++j) place(a - (j - 1) * sx, a);
  for (int32_t j = 1; j <= vr; ++j) place(-a, (I - j) * w);
  if (N % 2 == 1 && N <= Max_Section_Bars) {
    X[N] = 0.0;
    Y[N] = 0.0;
  }
}

// Face counts of the two patterns: strands on each horizontal face (corners included) and interior
// strands on each vertical face.
void Autoposition_Strands_Square(Bar_Coordinates& X, Bar_Coordinates& Y, double W, double c, double ds, int32_t N,
                                 int32_t pattern) {
  if (N < 4) return;
  const double a = (W - ds) / 2.0 - c;  // half side of the square of strand centres
  const int32_t q = N / 4;
  const int32_t r = N % 4;
  int32_t nb = q + 1;
  int32_t vr = q - 1;
  if (r >= 2) {
    if (pattern == 1) {
      nb = q + 2;
    } else {
      vr = q;
    }
  }
  Place_Square_Perimeter(X, Y, a, N, nb, vr);
}

}  // namespace

void Set_Strand_Properties(int32_t i, int32_t grade, int32_t size) {
  Section_Record& rec = Section_Records[Run_Status.i_CurrentSection];
  const bool si = Run_Options.IUNITS == i_Units_SI;
  const bool strand_in_table = i >= 1 && i <= Max_Section_Bars;
  const auto store_size = [&](double diameter_in, double area_in2) {
    if (!strand_in_table) return;
    rec.BarDiameters[i] = si ? diameter_in * Metres_Per_Inch : diameter_in;
    rec.BarAreas[i] = si ? area_in2 * Metres_Per_Inch * Metres_Per_Inch : area_in2;
  };
  const auto from_row = [&](const auto& row) {
    if (Size_In_Row(row, size)) store_size(row[static_cast<std::size_t>(size)].Diameter, row[static_cast<std::size_t>(size)].Area);
  };
  switch (grade) {
    case 0:
    case 1:
    case 2:
      rec.StrandUltimateStrength = grade == 0 ? 250000.0 : grade == 1 ? 270000.0 : 300000.0;
      rec.RebarModulus = si ? Strand_Modulus_SI : Strand_Modulus_US;
      if (grade == 0) from_row(Sizes_PCI250);
      if (grade == 1) from_row(Sizes_PCI270);
      if (grade == 2) from_row(Sizes_PCI300);
      break;
    case 3:
    case 4:
      rec.StrandUltimateStrength = grade == 3 ? 145000.0 : 160000.0;
      rec.RebarModulus = si ? Bar_Modulus_SI : Bar_Modulus_US;
      from_row(Sizes_Smooth);
      break;
    case 5:
      rec.RebarModulus = si ? Bar_Modulus_SI : Bar_Modulus_US;
      if (size >= 0 && size < static_cast<int32_t>(Sizes_Deformed.size())) {
        const Deformed_Bar_Entry& e = Sizes_Deformed[static_cast<std::size_t>(size)];
        rec.StrandUltimateStrength = e.UltimateStrength;
        store_size(e.Diameter, e.Area);
      }
      break;
    case 6:
      if (size >= 0 && size < static_cast<int32_t>(CFCC_US.size())) {
        // The composite cable has rows of its own in each unit system: no conversion.
        const CFCC_Entry& e = (si ? CFCC_SI : CFCC_US)[static_cast<std::size_t>(size)];
        rec.StrandUltimateStrength = e.UltimateStrength;
        rec.RebarModulus = e.Modulus;
        if (strand_in_table) {
          rec.BarDiameters[i] = e.Diameter;
          rec.BarAreas[i] = e.Area;
        }
      }
      break;
    default:
      break;
  }
}

int32_t fn_Strand_Size_Count(int32_t grade) {
  switch (grade) {
    case 0: return static_cast<int32_t>(Sizes_PCI250.size());
    case 1: return static_cast<int32_t>(Sizes_PCI270.size());
    case 2: return static_cast<int32_t>(Sizes_PCI300.size());
    case 3:
    case 4: return static_cast<int32_t>(Sizes_Smooth.size());
    case 5: return static_cast<int32_t>(Sizes_Deformed.size());
    case 6: return static_cast<int32_t>(CFCC_US.size());
    default: return 0;
  }
}

void Autoposition_Strands_Square_1(Bar_Coordinates& X, Bar_Coordinates& Y, double W, double c, double ds,
                                   int32_t N, bool& b_Done) {
  b_Done = true;
  Autoposition_Strands_Square(X, Y, W, c, ds, N, 1);
}

void Autoposition_Strands_Square_2(Bar_Coordinates& X, Bar_Coordinates& Y, double W, double c, double ds,
                                   int32_t N, bool& b_Done) {
  b_Done = true;
  Autoposition_Strands_Square(X, Y, W, c, ds, N, 2);
}

}  // namespace tavri
