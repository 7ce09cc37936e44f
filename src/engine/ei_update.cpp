// Nonlinear bending stiffness: every node's EI follows its bending moment on the moment-curvature
// curve of its section at the case's axial thrust, with plastic-hinge flags and, for slowly
// converging cases under axial tension, averaging with the previous iteration's EI.
//
// The secant EI of a node is M(phi) / phi at the node's curvature phi, read from the section's curve
// (moment linear in curvature between points). Below the first point (the elastic limit) the first
// table EI applies. Beyond the last point the moment stays at the last point's value, so EI keeps
// falling with growing curvature. The section tables hold kip-in and kip-in^2 in US customary runs:
// moments are divided by 1000 before a look-up and table EI multiplied by 1000 after it.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/pile.h"
#include "engine/solver.h"
#include "engine/state/axial_thrust_list.h"
#include "engine/state/codes.h"
#include "engine/state/nodes.h"
#include "engine/state/options.h"
#include "engine/state/section_ei_tables.h"
#include "engine/state/sections.h"

namespace tavri {

namespace {

double Table_Units_Factor() { return Run_Options.IUNITS == i_Units_USCS ? 1000.0 : 1.0; }

// Records node i as a plastic hinge and keeps the extent of the first hinge zone.
void Register_Hinge(int32_t i) {
  Hinge_State_Type& hs = Hinge_State;
  Node_Arrays.b_HingeAtNode[i] = true;
  if (!hs.b_FirstHingeFound) {
    hs.b_FirstHingeFound = true;
    hs.i_FirstHingeLastNode = i;
  } else if (i > hs.i_FirstHingeLastNode + 1) {
    hs.b_SecondHingeFound = true;
  } else {
    hs.i_FirstHingeLastNode = i;
  }
}

// Magnitude of the curvature at node i by central differences; zero at the tip.
double Node_Curvature(int32_t i) {
  const auto& y = Node_Arrays.YNode;
  const double h = Pile_Mesh.IncrementLength;
  const int32_t n = Pile_Mesh.NumNodes;
  if (i >= n) return 0.0;
  const double above = i == 1 ? Iteration_State.YAboveHead1 : y[i - 1];
  return std::fabs(y[i + 1] - 2.0 * y[i] + above) / (h * h);
}

bool Curve_Exists(int32_t j, int32_t k) {
  return j >= 1 && j <= i_Max_Sections && k >= 1 && k <= i_Max_Section_Thrusts &&
         Section_EI_Tables.i_NumCurvePoints(j, k) >= 1;
}

}  // namespace

// Secant EI of node i on the curve of section j at thrust level k.
// Reads: Section_EI_Tables (j, k), MomentNode(i) (table units), YNode, YAboveHead1, IUNITS.
// Writes: EIInitialNode(i) (the curve's first EI); b_HingeAtNode(i) and Hinge_State when the
//   curvature reaches the hinge point of an elastoplastic curve. Raises: nothing.
// A node without a curve (no thrust level, or a curve of no points) keeps its EI.
double fn_EI_at_Node(int32_t i, int32_t j, int32_t k) {
  if (!Curve_Exists(j, k)) return Node_Arrays.EINode[i];
  const Section_EI_Tables_Type& t = Section_EI_Tables;
  const double units = Table_Units_Factor();
  const int32_t n = std::min(t.i_NumCurvePoints(j, k), i_Max_Curve_Points);

  const double ei_first = t.EITable(j, k, 1) * units;
  Node_Arrays.EIInitialNode[i] = ei_first;
  if (t.MomentTable(j, k, 1) >= std::fabs(Node_Arrays.MomentNode[i])) return ei_first;
  const double phi = Node_Curvature(i);
  if (t.CurvatureTable(j, k, 1) >= phi || phi <= 0.0) return ei_first;

  if (t.i_EPCurveUsed(j, k) > 0) {
    const int32_t hinge_point = t.i_EPHingePoint(j, k);
    if (hinge_point >= 1 && hinge_point <= n && phi >= t.CurvatureTable(j, k, hinge_point)) Register_Hinge(i);
  }
  if (phi >= t.CurvatureTable(j, k, n)) return t.MomentTable(j, k, n) / phi * units;

  // The first segment q that holds phi (c(q) < phi <= c(q + 1)), scanned over the curve as an array.
  const std::span<const double> c = t.CurvatureTable.Span(j, k, 1, n);
  int32_t p = n - 1;
  for (int32_t q = 1; q <= n - 1; ++q) {
    if (c[static_cast<std::size_t>(q - 1)] < phi && phi <= c[static_cast<std::size_t>(q)]) {
      p = q;
      break;
    }
  }
  const double m1 = t.MomentTable(j, k, p), m2 = t.MomentTable(j, k, p + 1);
  const double c1 = t.CurvatureTable(j, k, p), c2 = t.CurvatureTable(j, k, p + 1);
  const double m = (m1 == m2 || c2 == c1) ? m2 : m1 + (phi - c1) * (m2 - m1) / (c2 - c1);
  return m / phi * units;
}

// Reads: Pile_End_Conditions.AxialLoad, IUNITS. Raises: nothing.
double fn_Axial_Load_Table_Units() {
  const double p = Pile_End_Conditions.AxialLoad;
  return Run_Options.IUNITS == i_Units_USCS ? p / 1000.0 : p;  // pounds to kips
}

// Reads: Axial_Thrust_List. Raises: nothing.
// The count never exceeds the list's capacity; the bound only keeps a look-up inside the list.
int32_t fn_Thrust_Interval(double q) {
  const Axial_Thrust_List_Type& t = Axial_Thrust_List;
  const int32_t n = std::min(t.i_NumThrustValues, Axial_Thrust_Capacity);
  if (n <= 0) return 0;
  if (q <= t.ThrustValues[1]) return 1;
  if (q >= t.ThrustValues[n]) return n;
  for (int32_t k = 1; k < n; ++k)
    if (t.ThrustValues[k] <= q && q < t.ThrustValues[k + 1]) return k;
  return n;  // only reached for a list that is not ascending
}

// EI of every node from its moment, between thrust levels k and k+1 at the axial load p (kips, kN).
// Reads: Node_Arrays, Pile_Station_Table, Section_Records (type), Section_EI_Tables,
//   Axial_Thrust_List, IUNITS. Writes: MomentNode (in table units in US customary runs), EINode,
//   EIInitialNode, b_HingeAtNode, Hinge_State, Node_Result_Scalars (through the node results).
// Raises: nothing.
// Elastic sections (type 11) keep the EI the case started with.
void Update_Nodal_EI(int32_t k, double p) {
  Node_Arrays_Type& nd = Node_Arrays;
  Hinge_State.b_FirstHingeFound = false;
  Hinge_State.b_SecondHingeFound = false;
  const Pile_Station_Table_Type& st = Pile_Station_Table;
  const Axial_Thrust_List_Type& thrusts = Axial_Thrust_List;
  const double units = Table_Units_Factor();
  const int32_t n = Pile_Mesh.NumNodes;
  const int32_t num_sections = std::clamp(Section_Control.i_Number_of_Sections, 1, Max_Sections);
  int32_t j = num_sections;
  const double tol = fn_Position_Tolerance();  // a node on a section boundary belongs to the upper section

  for (int32_t i = 1; i <= n; ++i) {
    const int32_t s_node = std::clamp(nd.i_SectionAtNode[i], 1, Max_Sections);
    const int32_t type = Section_Records[s_node].SectionType;
    if (type == static_cast<int32_t>(Section_Type_Code::ElasticPile)) continue;

    for (int32_t s = 1; s <= num_sections; ++s) {
      if (st.XStation[2 * s] + tol >= nd.XNode[i]) {
        j = s;
        break;
      }
    }
    nd.b_HingeAtNode[i] = false;
    Compute_Node_Moment_Shear(i);
    nd.MomentNode[i] /= units;

    if (type == static_cast<int32_t>(Section_Type_Code::ElasticPlasticPile)) {
      const double first_moment = Curve_Exists(j, k) ? Section_EI_Tables.MomentTable(j, k, 1) : 0.0;
      const double m_e = std::max(first_moment, std::fabs(nd.MomentNode[i]));
      const double m_p = nd.MnNode[i] / units;
      double phi = 0.0;
      if (!(m_p > m_e)) {
        Register_Hinge(i);
        phi = Node_Curvature(i);
      }
      if (phi == 0.0 || i == n) {
        nd.EINode[i] = nd.EIInitialNode[i] = Pile_Props_At_X.CurPileEI;  // elastic below the plastic moment
      } else {
        nd.EINode[i] = std::fabs(m_p / phi) * units;
      }
      continue;
    }

    const double ei_k = fn_EI_at_Node(i, j, k);
    nd.EINode[i] = ei_k;
    if (k >= 1 && k < thrusts.i_NumThrustValues && k < Axial_Thrust_Capacity && p > thrusts.ThrustValues[1]) {
      const double ei_k1 = fn_EI_at_Node(i, j, k + 1);
      const double t1 = thrusts.ThrustValues[k], t2 = thrusts.ThrustValues[k + 1];
      if (t2 != t1) nd.EINode[i] = ei_k1 - (ei_k1 - ei_k) * (t2 - p) / (t2 - t1);
    }
  }
}

// Reads: EINode. Writes: EIPrevNode(1..NumNodes). Raises: nothing.
void Save_Previous_EI() {
  for (int32_t i = 1; i <= Pile_Mesh.NumNodes; ++i) Node_Arrays.EIPrevNode[i] = Node_Arrays.EINode[i];
}

// Under axial tension (p < 0) after iteration 100, EI is averaged with the previous iteration's
// every eighth iteration; the counter then runs down from 7, and the iteration accepts convergence
// only once it is back at EIDampSettleCount, so an averaging step is never taken as converged.
// Reads: EINode, EIPrevNode. Writes: EINode, counter. Raises: nothing.
void Damp_EI_Iteration(int32_t iteration, int32_t& counter, double p) {
  if (!(p < 0.0) || iteration <= 100) return;
  if (counter == 0) {
    for (int32_t i = 1; i <= Pile_Mesh.NumNodes; ++i)
      Node_Arrays.EINode[i] = 0.5 * (Node_Arrays.EINode[i] + Node_Arrays.EIPrevNode[i]);
    counter = 2 * EIDampSettleCount + 1;
  } else {
    counter -= 1;
  }
}

}  // namespace tavri
