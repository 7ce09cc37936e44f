// The engineering examples in examples/ run through LGO, each checked for what is known without the
// program: the return code; the equilibrium of every converged case (the soil reactions integrated over
// the pile balance the head shear, and their moment about the head balances the head moment and the
// moment of the axial thrust over the head deflection); capacities against hand calculations (Z Fy of
// a steel pipe, a rectangular stress block on a circular reinforced section, the PCI estimate of a
// prestressed pile); printed soft clay p-y curves against Matlock's curve; deflections that grow with the
// load and under cyclic loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

using namespace tavri_test;

namespace {

constexpr double Pi = 3.141592653589793;

Run_Result Run_Example(const char* file) { return Run_File(Example_File(file)); }

// Nodal results of one converged case from its "Line 10" records: depth, y, slope, M, V, p, EI.
struct Node_Row {
  double x, y, slope, M, V, p, EI;
};
using Case_Profile = std::vector<Node_Row>;

// Profiles by case number; a case is opened by its "Line 9a" record (case number, completion code).
std::map<int, Case_Profile> Case_Profiles(const std::string& plot) {
  std::map<int, Case_Profile> cases;
  int current = 0;
  for (const std::string& line : Lines_Of(plot)) {
    const std::size_t at = Plot_Label_Column(line);
    if (at == std::string::npos) continue;
    const std::vector<double> v = Plot_Values_Of(line);
    if (line.compare(at, 7, "Line 9a") == 0) {
      current = static_cast<int>(v.at(0));
      if (v.at(1) == 1) cases[current];
    } else if (line.compare(at, 8, "Line 10(") == 0 && cases.count(current)) {
      cases[current].push_back({v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5), v.at(6)});
    }
  }
  return cases;
}

// Horizontal equilibrium: the soil reaction integrated over the pile (trapezoids between nodes) equals
// minus the head shear. Moment equilibrium about the pile head: the moment of the soil reactions equals
// the head moment plus the axial thrust times the deflection of the head relative to the tip.
void Expect_Equilibrium(const Case_Profile& c, double thrust) {
  ASSERT_GE(c.size(), 41u);
  double force = 0.0, moment = 0.0, m_max = 0.0;
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    const double h = c[i + 1].x - c[i].x;
    force += 0.5 * h * (c[i].p + c[i + 1].p);
    moment += 0.5 * h * (c[i].p * c[i].x + c[i + 1].p * c[i + 1].x);
  }
  for (const Node_Row& r : c) m_max = std::max(m_max, std::fabs(r.M));
  const double V0 = c.front().V, M0 = c.front().M;
  EXPECT_NEAR(force, -V0, 1e-4 * std::fabs(V0));
  EXPECT_NEAR(moment, M0 + thrust * (c.front().y - c.back().y), 1e-4 * m_max);
}

// Every case converged and balanced; head deflections of the cases, in case order.
std::vector<double> Balanced_Head_Deflections(const Run_Result& r, const std::vector<double>& thrusts) {
  const auto cases = Case_Profiles(r.plot);
  EXPECT_EQ(cases.size(), thrusts.size()) << r.messages;
  std::vector<double> y;
  for (const auto& [number, profile] : cases) {
    SCOPED_TRACE("load case " + std::to_string(number));
    if (number < 1 || number > static_cast<int>(thrusts.size())) continue;
    Expect_Equilibrium(profile, thrusts[number - 1]);
    y.push_back(profile.front().y);
  }
  return y;
}

// Nominal moment of a circular reinforced section at zero thrust by the rectangular stress block
// (0.85 f'c over beta1 c, strain 0.003 at the extreme fibre, elastic-plastic bars; the bars inside the
// block displace their area of concrete). Units: in, ksi; result in in-kips.
double Stress_Block_Moment_Circle(double D, double fc, double fy, double Es, int bars, double bar_area,
                                  double bar_circle_radius, double beta1) {
  const double R = D / 2.0;
  auto net_force_and_moment = [&](double c, double& M) {
    const double a = std::min(beta1 * c, D);
    const double th = std::acos((R - a) / R);
    const double area = R * R * (th - std::sin(th) * std::cos(th));
    const double centroid = area > 0.0 ? 2.0 * R * std::pow(std::sin(th), 3) / (3.0 * (th - std::sin(th) * std::cos(th))) : 0.0;
    double F = 0.85 * fc * area;
    M = F * centroid;
    for (int i = 0; i < bars; ++i) {
      const double yb = bar_circle_radius * std::cos(2.0 * Pi * i / bars);
      const double d = R - yb;
      double fs = std::clamp(Es * 0.003 * (c - d) / c, -fy, fy);
      if (d < a) fs -= 0.85 * fc;
      F += fs * bar_area;
      M += fs * bar_area * yb;
    }
    return F;
  };
  double lo = 0.01 * D, hi = D, M = 0.0;
  for (int k = 0; k < 200; ++k) {
    const double c = 0.5 * (lo + hi);
    (net_force_and_moment(c, M) > 0.0 ? hi : lo) = c;
  }
  net_force_and_moment(0.5 * (lo + hi), M);
  return M;
}

TEST(Engineering_Examples, Drilled_Shaft_With_Nonlinear_Bending_In_Stiff_Clay_Over_Sand) {
  const Run_Result r = Run_Example("drilled_shaft_nonlinear_uscs.lp");
  ASSERT_EQ(r.code, 0) << r.messages;
  const std::vector<double> y = Balanced_Head_Deflections(r, {0.0, 300000.0, 600000.0, 300000.0});
  ASSERT_EQ(y.size(), 4u);
  EXPECT_LT(y[0], y[1]);  // 30, 60, 90 kips at a free head
  EXPECT_LT(y[1], y[2]);
  EXPECT_LT(y[3], y[1]);  // 60 kips with the head held against rotation

  // Nominal moment at zero thrust: 36 in shaft, 12 #9 bars (1.00 sq in, 1.128 in) with 3 in cover.
  const auto heads = Plot_Records(r.plot, "Line 4acde");
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_EQ(heads[0][1], 0.0);
  const double Mn = Stress_Block_Moment_Circle(36.0, 4.0, 60.0, 29000.0, 12, 1.0, 18.0 - 3.0 - 1.128 / 2, 0.85);
  EXPECT_NEAR(heads[0][2], Mn, 0.05 * Mn);
  EXPECT_GT(heads[1][2], heads[0][2]);  // thrusts below the balance point raise the capacity
  EXPECT_GT(heads[2][2], heads[1][2]);

  // At 90 kips and 600 kips thrust the shaft cracks where the moment is largest: its EI there is below
  // the uncracked EI that the lightly loaded tip keeps.
  const Case_Profile c3 = Case_Profiles(r.plot).at(3);
  const auto at_max = std::max_element(c3.begin(), c3.end(), [](const Node_Row& a, const Node_Row& b) {
    return std::fabs(a.M) < std::fabs(b.M);
  });
  EXPECT_LT(at_max->EI, 0.8 * c3.back().EI);
}

TEST(Engineering_Examples, Drilled_Shaft_With_Nonlinear_Bending_In_SI_Units) {
  const Run_Result r = Run_Example("drilled_shaft_nonlinear_si.lp");
  ASSERT_EQ(r.code, 0) << r.messages;
  const std::vector<double> y = Balanced_Head_Deflections(r, {0.0, 1000.0, 1000.0});  // kN
  ASSERT_EQ(y.size(), 3u);
  EXPECT_LT(y[0], y[1]);  // 100 and 250 kN at a free head
  EXPECT_LT(y[2], y[1]);  // 250 kN with a rotational restraint
  // Nominal moment at zero thrust by the stress block, in N and mm: 900 mm shaft, f'c = 28 MPa,
  // 14 bars of 510 sq mm (25 mm) with 75 mm cover, fy = 420 MPa; kN-m = 1e6 N-mm.
  const auto heads = Plot_Records(r.plot, "Line 4acde");
  ASSERT_EQ(heads.size(), 2u);
  const double Mn = Stress_Block_Moment_Circle(900.0, 28.0, 420.0, 200000.0, 14, 510.0, 450.0 - 75.0 - 12.5, 0.85) / 1e6;
  EXPECT_NEAR(heads[0][2], Mn, 0.05 * Mn);
  EXPECT_GT(heads[1][2], heads[0][2]);
}

TEST(Engineering_Examples, Steel_Pipe_With_Nonlinear_Bending_In_SI_Units) {
  const Run_Result r = Run_Example("steel_pipe_nonlinear_si.lp");
  ASSERT_EQ(r.code, 0) << r.messages;
  const std::vector<double> y = Balanced_Head_Deflections(r, {0.0, 0.0, 0.0});
  ASSERT_EQ(y.size(), 3u);
  EXPECT_LT(y[0], y[1]);
  EXPECT_LT(y[1], y[2]);
  // 610 mm x 12.7 mm pipe, fy = 345 MPa: Z = (D^3 - (D - 2t)^3) / 6.
  const double D = 0.610, t = 0.0127, Z = (D * D * D - std::pow(D - 2 * t, 3)) / 6.0;
  const auto heads = Plot_Records(r.plot, "Line 4acde");
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_NEAR(heads[0][2], Z * 345000.0, 0.02 * Z * 345000.0);  // kN-m
}

// Printed soft clay p-y curves: depth (ft) and the table rows (y in, p lb/in) of every printed curve.
struct Printed_Curve {
  double depth_ft = 0.0;
  std::vector<std::pair<double, double>> points;
};

std::vector<Printed_Curve> Printed_Soft_Clay_Curves(const std::string& report) {
  std::vector<Printed_Curve> curves;
  const std::vector<std::string> lines = Lines_Of(report);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("p-y Curve Computed Using the Soft Clay Criteria", 0) != 0) continue;
    Printed_Curve c;
    std::size_t k = i + 1;
    for (; k < lines.size() && lines[k].rfind("---------------   ---------------", 0) != 0; ++k)
      if (lines[k].rfind("Depth of p-y curve below pile head", 0) == 0)
        c.depth_ft = std::stod(lines[k].substr(lines[k].find('=') + 1));
    for (++k; k < lines.size() && !lines[k].empty(); ++k) {
      std::istringstream row(lines[k]);
      double yv = 0.0, pv = 0.0;
      row >> yv >> pv;
      c.points.emplace_back(yv, pv);
    }
    curves.push_back(c);
  }
  return curves;
}

TEST(Engineering_Examples, Steel_Pipe_In_Soft_Clay_Static_And_Cyclic) {
  const Run_Result s = Run_Example("steel_pipe_soft_clay_static.lp");
  const Run_Result c = Run_Example("steel_pipe_soft_clay_cyclic.lp");
  ASSERT_EQ(s.code, 0) << s.messages;
  ASSERT_EQ(c.code, 0) << c.messages;
  const std::vector<double> ys = Balanced_Head_Deflections(s, {0.0, 0.0, 0.0});
  const std::vector<double> yc = Balanced_Head_Deflections(c, {0.0, 0.0, 0.0});
  ASSERT_EQ(ys.size(), 3u);
  ASSERT_EQ(yc.size(), 3u);
  EXPECT_LT(ys[0], ys[1]);
  EXPECT_LT(ys[1], ys[2]);
  // Below 3 y50 the cyclic curve is the static one; the 60 kip case goes beyond it near the surface
  // and deflects more under cyclic loading.
  EXPECT_DOUBLE_EQ(yc[0], ys[0]);
  EXPECT_GT(ys[2], 3.0 * 0.6);
  EXPECT_GT(yc[2], 1.05 * ys[2]);

  // Matlock's curve: y50 = 2.5 eps50 b; pu = min(3 + g' x / c + J x / b, 9) c b with c at the depth
  // (400 psf at the surface rising to 1000 psf at 40 ft); static p = 0.5 pu (y / y50)^(1/3) up to
  // 8 y50 and pu beyond; cyclic the same up to 3 y50.
  const double b = 24.0, y50 = 2.5 * 0.01 * b, gamma = 50.0 / 1728.0, J = 0.5;
  for (const Run_Result* run : {&s, &c}) {
    const bool cyclic = run == &c;
    SCOPED_TRACE(cyclic ? "cyclic" : "static");
    const std::vector<Printed_Curve> curves = Printed_Soft_Clay_Curves(run->report);
    ASSERT_EQ(curves.size(), 3u);
    for (const Printed_Curve& curve : curves) {
      SCOPED_TRACE(curve.depth_ft);
      const double x = 12.0 * curve.depth_ft, cu = (400.0 + 600.0 * curve.depth_ft / 40.0) / 144.0;
      const double pu = std::min(3.0 + gamma * x / cu + J * x / b, 9.0) * cu * b;
      ASSERT_GE(curve.points.size(), 10u);
      int checked = 0;
      for (const auto& [yv, pv] : curve.points) {
        if (yv > (cyclic ? 3.0 : 8.0) * y50 * (1.0 + 1e-6)) continue;
        const double expected = yv >= 8.0 * y50 ? pu : 0.5 * pu * std::cbrt(yv / y50);
        EXPECT_NEAR(pv, expected, 1e-4 * pu + 1e-3) << "y = " << yv;
        ++checked;
      }
      EXPECT_GE(checked, 10);
      if (!cyclic) {
        EXPECT_NEAR(curve.points.back().second, pu, 1e-4 * pu);  // the curve ends at pu
      }
    }
  }
}

TEST(Engineering_Examples, Drilled_Shaft_In_Sand_Static_And_Cyclic) {
  const Run_Result s = Run_Example("drilled_shaft_sand_static.lp");
  const Run_Result c = Run_Example("drilled_shaft_sand_cyclic.lp");
  ASSERT_EQ(s.code, 0) << s.messages;
  ASSERT_EQ(c.code, 0) << c.messages;
  const std::vector<double> thrusts = {100000.0, 100000.0, 100000.0};
  const std::vector<double> ys = Balanced_Head_Deflections(s, thrusts);
  const std::vector<double> yc = Balanced_Head_Deflections(c, thrusts);
  ASSERT_EQ(ys.size(), 3u);
  ASSERT_EQ(yc.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      EXPECT_LT(ys[k - 1], ys[k]);
    }
    EXPECT_GT(yc[k], ys[k]);  // cyclic sand curves are softer (B_c < B_s) and reach a lower ultimate
  }

  // The printed static curve at 3 ft: the ultimate resistance ps is the smaller of the wedge and the
  // flow resistance of Reese's sand criterion, the curve starts on the line p = k x y and ends level at
  // A ps beyond yu = 3 b / 80.
  const double phi = 35.0 * Pi / 180.0, alpha = phi / 2.0, beta = Pi / 4.0 + phi / 2.0, K0 = 0.4;
  const double Ka = std::pow(std::tan(Pi / 4.0 - phi / 2.0), 2), g = 60.0 / 1728.0, x = 36.0, b = 30.0;
  const double tp = std::tan(phi), tb = std::tan(beta), ta = std::tan(alpha), tbp = std::tan(beta - phi);
  const double pst = g * x *
                     (K0 * x * tp * std::sin(beta) / (tbp * std::cos(alpha)) + tb / tbp * (b + x * tb * ta) +
                      K0 * x * tb * (tp * std::sin(beta) - ta) - Ka * b);
  const double psd = Ka * b * g * x * (std::pow(tb, 8) - 1.0) + K0 * b * g * x * tp * std::pow(tb, 4);
  const double ps = std::min(pst, psd);
  const std::vector<std::string> lines = Lines_Of(s.report);
  auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria", 0) == 0;
  });
  ASSERT_NE(first, lines.end());
  double A = 0.0;
  std::vector<std::pair<double, double>> points;
  for (auto it = first; it != lines.end(); ++it) {
    if (it->rfind("A (static)", 0) == 0) A = std::stod(it->substr(it->find('=') + 1));
    if (it->rfind("---------------   ---------------", 0) != 0) continue;
    for (++it; it != lines.end() && !it->empty(); ++it) {
      std::istringstream row(*it);
      double yv = 0.0, pv = 0.0;
      row >> yv >> pv;
      points.emplace_back(yv, pv);
    }
    break;
  }
  ASSERT_GE(points.size(), 5u);
  EXPECT_GT(A, 0.88);  // the chart value of A at x / b = 1.2 lies between 0.88 (deep) and 3
  EXPECT_LT(A, 3.0);
  EXPECT_NEAR(points[1].second, 60.0 * x * points[1].first, 1e-3 * points[1].second);
  for (const auto& [yv, pv] : points) {
    if (yv >= 3.0 * b / 80.0 - 1e-9) {
      EXPECT_NEAR(pv, A * ps, 2e-4 * A * ps);
    }
  }
}

TEST(Engineering_Examples, Bending_Properties_Only_Of_A_Prestressed_Square_Pile) {
  const Run_Result r = Run_Example("bending_properties_only.lp");
  ASSERT_EQ(r.code, 0) << r.messages;
  EXPECT_EQ(r.report.find("Computed Values of Pile Loading"), std::string::npos);  // no lateral analysis
  // 12 strands of 0.153 sq in stressed to 0.75 fpu: 371.79 kips, 20 percent loss leaves 297.43 kips,
  // spread over the concrete of 18 x 18 in less four 0.75 in chamfers and the strands.
  EXPECT_NE(r.report.find("Initial Prestressing Force                             =      371.790 kips"), std::string::npos)
      << r.report.substr(0, 6000);
  EXPECT_NE(r.report.find("Effective Prestressing Force After Losses              =      297.432 kips"), std::string::npos);
  const double As = 12 * 0.153, Ac = 18.0 * 18.0 - 4 * 0.5 * 0.75 * 0.75 - As, fpc = 297.432 / Ac;
  const std::string fpc_line = "Stress in Concrete After Losses, f_pc                  =        ";
  const std::size_t at = r.report.find(fpc_line);
  ASSERT_NE(at, std::string::npos);
  EXPECT_NEAR(std::stod(r.report.substr(at + fpc_line.size(), 12)), fpc, 0.01 * fpc);

  const auto heads = Plot_Records(r.plot, "Line 4acde");
  ASSERT_EQ(heads.size(), 4u);
  const double thrusts[4] = {0.0, 100.0, 200.0, 400.0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(heads[k][1], thrusts[k], 1e-6);
    if (k > 0) {
      EXPECT_GT(heads[k][2], heads[k - 1][2]);
    }
  }
  // The PCI estimate of a square pile, Mn = 0.37 D As fpu (f'c = 6 ksi, about 700 psi of prestress).
  const double Mn_pci = 0.37 * 18.0 * As * 270.0;
  EXPECT_NEAR(heads[0][2], Mn_pci, 0.10 * Mn_pci);
  for (const auto& point : Plot_Records(r.plot, "Line 5acd")) EXPECT_NEAR(point[1], point[0] / point[2], 1e-6 * std::fabs(point[1]));
}

TEST(Engineering_Examples, LRFD_Combinations_Of_A_Drilled_Shaft) {
  const Run_Result r = Run_Example("lrfd_pile.lp");
  ASSERT_EQ(r.code, 0) << r.messages;
  // Groups: DL 10 kips and 300 kips axial, LL 5 kips and 100 kips, W 20 kips and 500 in-kips.
  struct Combination {
    double V, M, P;
  };
  const Combination combos[4] = {{1.25 * 10000 + 1.75 * 5000, 0.0, 1.25 * 300000 + 1.75 * 100000},
                                 {1.25 * 10000 + 1.4 * 20000, 1.4 * 500000, 1.25 * 300000},
                                 {0.9 * 10000 + 1.4 * 20000, 1.4 * 500000, 0.9 * 300000},
                                 {10000 + 5000 + 0.3 * 20000, 0.3 * 500000, 300000 + 100000}};
  std::vector<double> thrusts;
  for (const Combination& c : combos) thrusts.push_back(c.P);
  const std::vector<double> y = Balanced_Head_Deflections(r, thrusts);
  ASSERT_EQ(y.size(), 4u);
  const auto cases = Case_Profiles(r.plot);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(cases.at(k + 1).front().V, combos[k].V, 1e-6 * combos[k].V);
    EXPECT_NEAR(cases.at(k + 1).front().M, combos[k].M, 1e-6 * combos[k].M + 1e-6);
  }
  EXPECT_GT(y[1], y[2]);  // same shear and moment direction, more shear in combination 2
  EXPECT_GT(y[1], y[0]);
}

TEST(Engineering_Examples, Stiffness_Matrix_Pushover_And_Buckling_Of_A_Steel_Pipe) {
  const Run_Result r = Run_Example("pile_stiffness_pushover_buckling.lp");
  ASSERT_EQ(r.code, 0) << r.messages;
  ASSERT_EQ(Balanced_Head_Deflections(r, {100000.0}).size(), 1u);
  const Node_Row head = Case_Profiles(r.plot).at(1).front();

  // Stiffness matrix: five points up to the head deflection and rotation of load case 1. The last point
  // reaches them; the soil softens, so the lateral stiffness K22 falls from point to point; the matrix
  // stays positive definite, and at the first, nearly elastic, point the coupling terms agree.
  const auto k = Plot_Records(r.plot, "Line 15");
  ASSERT_EQ(k.size(), 5u);
  for (std::size_t i = 0; i < k.size(); ++i) {
    EXPECT_GT(k[i][2] * k[i][5], k[i][3] * k[i][4]);
    if (i > 0) {
      EXPECT_LT(k[i][2], k[i - 1][2]);
      EXPECT_GT(k[i][6], k[i - 1][6]);
    }
  }
  EXPECT_NEAR(k[0][3], k[0][4], 0.02 * k[0][3]);
  EXPECT_NEAR(k.back()[6], std::fabs(head.y), 1e-6 * std::fabs(head.y));
  EXPECT_NEAR(k.back()[7], std::fabs(head.slope), 1e-6 * std::fabs(head.slope));

  // Pushover with the elastic-plastic curve of the 24 x 0.5 in pipe (fy = 50 ksi): the largest moment
  // never exceeds the plastic moment Z Fy and levels off just below it (100 kips of thrust and the
  // bilinear idealisation of the curve take a few percent off). The fixed head yields first at the head
  // and then at a second hinge below it; after that mechanism forms the head shear no longer grows.
  const double Z = (24.0 * 24 * 24 - 23.0 * 23 * 23) / 6.0, Mp = Z * 50000.0;
  const auto steps = Plot_Records(r.plot, "Line 17:");
  ASSERT_EQ(steps.size(), 20u);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_LE(std::fabs(steps[i][4]), Mp);
    if (i % 10 != 0) {
      EXPECT_GT(steps[i][2], steps[i - 1][2]);
    }
  }
  EXPECT_GT(std::fabs(steps[19][4]), 0.95 * Mp);
  EXPECT_GT(std::fabs(steps[9][4]), 0.95 * Mp);
  const auto first_yield = Plot_Records(r.plot, "Line 17a: yieldpoint#");
  const auto second_yield = Plot_Records(r.plot, "Line 17a: yieldsecondpoint#");
  ASSERT_EQ(first_yield.size(), 2u);  // one in each series
  ASSERT_EQ(second_yield.size(), 1u);
  const int fixed_first = static_cast<int>(first_yield[1][0]), fixed_second = static_cast<int>(second_yield[0][0]);
  EXPECT_GT(fixed_first, 10);
  EXPECT_GT(fixed_second, fixed_first);
  EXPECT_EQ(steps[fixed_first - 1][6], 0.0);  // the first hinge of the fixed head is at the head
  EXPECT_GT(steps[fixed_second - 1][6], 0.0);
  for (int i = fixed_second; i < 20; ++i) EXPECT_NEAR(steps[i][3], steps[fixed_second - 1][3], 0.01 * steps[i][3]);

  // Buckling trials from 0 to 1500 kips: the head deflection and the moment grow with the thrust.
  const auto trials = Plot_Records(r.plot, "Line 18:");
  ASSERT_EQ(trials.size(), 10u);
  EXPECT_EQ(trials.front()[0], 0.0);
  EXPECT_NEAR(trials.back()[0], 1.5e6, 1.0);
  for (std::size_t i = 1; i < trials.size(); ++i) {
    EXPECT_GT(trials[i][1], trials[i - 1][1]);
    EXPECT_GT(trials[i][2], trials[i - 1][2]);
  }
}

}  // namespace

namespace {

// Every example gives the same files when it follows another example in the same process as when it
// runs first: nothing of one pile (sections, prestress, LRFD groups, special-analysis controls) leaks
// into the next run.
TEST(Engineering_Examples, Each_Example_After_Another_Gives_The_Same_Files) {
  const char* files[] = {"bending_properties_only.lp",     "drilled_shaft_nonlinear_uscs.lp", "lrfd_pile.lp",
                         "drilled_shaft_nonlinear_si.lp",
                         "steel_pipe_nonlinear_si.lp",     "pile_stiffness_pushover_buckling.lp",        "steel_pipe_soft_clay_cyclic.lp",
                         "drilled_shaft_sand_cyclic.lp",   "steel_pipe_soft_clay_static.lp",  "drilled_shaft_sand_static.lp"};
  const std::size_t n = std::size(files);
  std::vector<Run_Result> alone;
  for (const char* f : files) alone.push_back(Run_Example(f));
  for (std::size_t i = 0; i < n; ++i) {
    const char* next = files[(i + 1) % n];
    SCOPED_TRACE(std::string(files[i]) + " then " + next);
    Scratch_Dir dir;
    (void)Run_Input_File(dir.Path(), Example_File(files[i]));
    const Run_Result after = Run_Input_File(dir.Path(), Example_File(next));
    const Run_Result& first = alone[(i + 1) % n];
    EXPECT_EQ(after.code, first.code);
    EXPECT_TRUE(after.report == first.report);
    EXPECT_TRUE(after.plot == first.plot);
  }
}

}  // namespace
