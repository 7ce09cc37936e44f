// The p-y pass together with the finite-difference solution: a pile in elastic-subgrade layers against
// the closed form of a long beam on an elastic foundation, and a pile in soft clay iterated to
// convergence, whose soil reactions must balance the head shear and lie on the soft clay curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "elastic_test_pile.h"
#include "engine/solver.h"
#include "engine/state/nodes.h"
#include "engine/state/soil.h"
#include "soil/soil.h"
#include "soil_test_profile.h"

using namespace tavri;
using namespace tavri_test;

namespace {

constexpr double H = 10000.0;  // head shear, lb

void Free_Head(double shear) {
  Pile_End_Conditions.i_HeadLoadType = 1;
  Pile_End_Conditions.HeadShear = shear;
  Pile_End_Conditions.HeadMoment = 0.0;
}

TEST(PY_With_Solver, Elastic_Subgrade_Layers_Give_The_Beam_On_Elastic_Foundation) {
  Elastic_Test_Pile p;  // 1200 in, EI 2e10 lb-in^2, 24 in wide; Es = k b = 1000 lb/in^2
  Set_Up_Elastic_Pile_Nodes(p);
  Lay_Out_Layers({{16, 0, 300}, {16, 300, 1300}}, p.length, 1, false);
  const double ks = p.k / p.width;  // subgrade modulus, pci
  Set_Column(Soil_Property_Profile.ElasticSubgradeModulus, {ks, ks, ks, ks});
  Free_Head(H);
  Assign_Nodes_To_Layers(p.N());
  for (int32_t i = 1; i <= p.N(); ++i) Node_Arrays.EsNode[i] = 0.0;
  Compute_PY_All_Layers(1);
  for (int32_t i = 1; i <= p.N(); ++i) ASSERT_DOUBLE_EQ(Node_Arrays.EsNode[i], p.k) << i;
  Solve_FD_Deflections(1);
  ASSERT_EQ(Run_Status.ErrorStatus, 0);
  const double beta = p.Beta();
  EXPECT_NEAR(Node_Arrays.YNode[1], 2.0 * H * beta / p.k, 0.01 * 2.0 * H * beta / p.k);
}

TEST(PY_With_Solver, Soft_Clay_Iteration_Balances_The_Head_Shear_On_The_Curve) {
  Elastic_Test_Pile p;
  p.increments = 200;
  Set_Up_Elastic_Pile_Nodes(p);
  // Soft clay c = 4 psi, gamma' = 0.02 pci, eps50 = 0.01 to below the tip.
  Lay_Out_Layers({{1, 0, 1300}}, p.length, 1, false);
  Set_Column(Soil_Property_Profile.Cohesion, {4.0, 4.0});
  Set_Column(Soil_Property_Profile.EffUnitWeight, {0.02, 0.02});
  Set_Column(Soil_Property_Profile.Epsilon50, {0.01, 0.01});
  Free_Head(H);
  Assign_Nodes_To_Layers(p.N());
  Compute_PY_All_Layers(1);
  double last_y1 = 0.0;
  int32_t iter = 1;
  for (; iter <= 200; ++iter) {
    Solve_FD_Deflections(iter);
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    Compute_PY_All_Layers(iter + 1);
    ASSERT_EQ(Run_Status.ErrorStatus, 0);
    if (iter > 5 && std::fabs(Node_Arrays.YNode[1] - last_y1) < 1e-9) break;
    last_y1 = Node_Arrays.YNode[1];
  }
  ASSERT_LT(iter, 200) << "no convergence";
  Solve_FD_Deflections(iter + 1);

  const double b = p.width, y50 = 2.5 * 0.01 * b, h = p.H();
  double force = 0.0;
  for (int32_t i = 1; i <= p.N(); ++i) {
    const double x = Node_Arrays.XNodeVertical[i], y = std::fabs(Node_Arrays.YNode[i]);
    const double r = Node_Arrays.EsNode[i] * Node_Arrays.YNode[i];
    force += r * ((i == 1 || i == p.N()) ? 0.5 * h : h);
    // At convergence every reaction lies on the soft clay curve of its depth.
    if (y > 1e-5 * y50 && i > 1) {
      const double pu = std::min(3.0 + 0.02 * x / 4.0 + 0.5 * x / b, 9.0) * 4.0 * b;
      const double p_curve = y <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
      EXPECT_NEAR(std::fabs(r), p_curve, 1e-6 * pu) << "node " << i;
    }
  }
  EXPECT_NEAR(force, H, 2e-3 * H);
  EXPECT_GT(Node_Arrays.YNode[1], 0.0);
}

}  // namespace
