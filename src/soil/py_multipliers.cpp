// p- and y-multipliers over depth (group action): the p-multiplier scales the soil resistance, the
// y-multiplier the deflection entered into a p-y curve.
//
// The table is piecewise linear over depth; a depth given twice marks a step, its first row holding
// the value above the step and its second the value below. Outside the table the factors are 1.
#include "engine/pile.h"
#include "engine/state/input_curves.h"
#include "engine/state/options.h"
#include "soil/soil.h"

namespace tavri {

namespace {

double Multiplier_At_Depth(const Fixed_Table<double, 1, PY_Modifier_Capacity>& M, double X) {
  const PY_Modifier_Table_Type& t = PY_Modifier_Table;
  const Fixed_Table<double, 1, PY_Modifier_Capacity>& D = t.PYModifierDepth;
  const int32_t k = t.NumPYModifierPoints;
  if (!Option_Flags.UsePYModifiers || k < 2 || k > PY_Modifier_Capacity) return 1.0;
  // A depth within the rounding of node positions of a table depth stands on it.
  const double tol = fn_Position_Tolerance();
  if (X < D[1] - tol || X > D[k] + tol) return 1.0;
  int32_t i = k;
  for (int32_t j = 2; j <= k; ++j)
    if (D[j] >= X - tol) {
      i = j;
      break;
    }
  if (fn_Same_Position(X, D[k])) return M[i];  // at a step at the last depth: the value above the step
  if (!fn_Same_Position(X, D[i])) return M[i - 1] + (M[i] - M[i - 1]) * (X - D[i - 1]) / (D[i] - D[i - 1]);
  if (i < k && D[i + 1] == D[i]) return M[i + 1];  // at a step: the value below it
  return M[i];
}

}  // namespace

// p-multiplier at depth X below the pile head (1 with the option off or outside the table).
// Reads: Option_Flags.UsePYModifiers, PY_Modifier_Table (NumPYModifierPoints, PYModifierDepth, PMultiplier).
double fn_pMult_at_Depth_X(double X) { return Multiplier_At_Depth(PY_Modifier_Table.PMultiplier, X); }

// y-multiplier at depth X below the pile head (1 with the option off or outside the table).
// Reads: Option_Flags.UsePYModifiers, PY_Modifier_Table (NumPYModifierPoints, PYModifierDepth, YMultiplier).
double fn_yMult_at_Depth_X(double X) { return Multiplier_At_Depth(PY_Modifier_Table.YMultiplier, X); }

}  // namespace tavri
