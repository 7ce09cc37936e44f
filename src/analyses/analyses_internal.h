// Helpers shared by the routines of the load combinations and special analyses: the pile solution
// that every special analysis repeats on made-up pile-head conditions, and the results it leaves.
#pragma once

#include <cstdint>
#include <string_view>

namespace tavri {

// How one special pile solution ended.
// Unstable: the iteration settled, but on an equilibrium beyond the buckling load under the run's
// thrust (the secant stiffness has lost positive definiteness); the solution is no result.
enum class Special_Run_Outcome { Converged, Diverged, Iteration_Limit, Not_A_Number, Unstable, Stopped };

// What differs between the drivers of the special solutions. Every run meshes the pile it analyses
// (PileLength / NumberPileIncrements) with its own side-resistance couples.
struct Special_Run_Settings {
  int32_t soil_movement_profile = 0; // profile applied when it has more than one point
  bool set_distributed_load = false; // distributed load of i_DistLoadProfile at the nodes (non-LRFD)
  bool initial_py_pass = false;      // p-y pass over all layers at zero deflection before the first solve
  int32_t divergence_after = 10;     // the deflection limit is tested after this iteration
};

inline constexpr Special_Run_Settings Stiffness_Run_Settings{0, false, false, 5};
inline constexpr Special_Run_Settings Pushover_Run_Settings{0, false, false, 10};
inline constexpr Special_Run_Settings Buckling_Run_Settings{0, true, true, 10};

// Solves the pile for the pile-head condition (type 1..5, two condition values) and axial load (lbs /
// kN). iteration and damping_counter belong to the caller; iteration holds the count reached.
Special_Run_Outcome Run_Special_Pile_Solution(int32_t head_type, double condition1, double condition2,
                                              double axial_load, int32_t& iteration, int32_t& damping_counter,
                                              const Special_Run_Settings& settings);

// Runtime Error 51 of a buckling or pile-length trial whose solution holds a value that is not a finite
// number ("pile buckling trial", trial 3), in the report and the runtime message file, without a status:
// the trial has no result and the series of trials ends as after any trial without a solution.
void Write_Trial_Not_A_Number(std::string_view trial_name, int32_t trial, int32_t iteration);

// Signed moment and shear of largest magnitude along the pile of the last solution, node by node.
void Largest_Moment_And_Shear(double& moment, double& shear);

// The two report lines of the values of a pile-head condition (type 1..5): head shear or deflection,
// then moment, slope or rotational restraint.
void Write_Head_Condition_Values(int32_t head_type, double condition1, double condition2);

// Thrust level of an axial load in table units (kips / kN) for the special runs: the level of the
// load cases (fn_Thrust_Interval), except that an empty thrust list gives level 1, not 0.
[[nodiscard]] int32_t fn_Special_Thrust_Level(double p);

}  // namespace tavri
