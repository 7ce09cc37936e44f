// Pile section analysis: geometry and slicing, material laws, axial force and moment of a strain state,
// the neutral-axis search, moment-curvature curves and EI tables, axial capacities and the section
// blocks of the report. The routines work on Section_Control, Section_Work and Moment_Curvature_Work.
#pragma once

#include <array>
#include <cstdint>

#include "engine/concrete_tension.h"
#include "engine/state/codes.h"
#include "engine/state/job_texts.h"
#include "engine/state/section_ei_tables.h"
#include "engine/state/section_work.h"
#include "engine/state/sections.h"
#include "engine/status.h"

namespace tavri {

// ---- Classification helpers (the control words may be held as enumerations or as integers). ----
[[nodiscard]] inline int32_t fn_Section_Kind() { return static_cast<int32_t>(Section_Control.PileSectionType); }
[[nodiscard]] inline int32_t fn_Reinforcement_Kind() { return static_cast<int32_t>(Section_Control.ReinforcementKind); }
[[nodiscard]] inline bool fn_Is_Steel_Section() { return Section_Work.SectionMaterial == Section_Material::SteelSection; }
[[nodiscard]] inline bool fn_Is_Prestressed() { return fn_Reinforcement_Kind() >= 3; }
[[nodiscard]] inline bool fn_Section_SI() { return Section_Control.i_SectionUnitSystem == 2; }
template <typename F>
void Set_Code(F& field, int32_t value) {
  field = static_cast<F>(value);
}
[[nodiscard]] inline int32_t fn_Num_Slices() {
  int32_t n = Section_Control.i_Number_of_Slices;
  return (n >= 1 && n <= i_Slice_Count) ? n : i_Slice_Count;
}

// ---- Polygon and circle geometry. ----
void Rotate_Polygon(const Section_Polygon& source, Section_Polygon& destination, int32_t n);
void Find_Polygon_Y_Range(const Section_Polygon& polygon, int32_t n, double& ymin, double& ymax);
[[nodiscard]] double fn_Polygon_Area_Below_Y(const Section_Polygon& polygon, int32_t n, double level);
[[nodiscard]] double fn_Polygon_Slice_Area(const Section_Polygon& polygon, int32_t n, double lower, double upper);
void Clip_Polygon_Edge_At_Y(const Section_Polygon& polygon, Section_Polygon& clipped, int32_t a, int32_t b,
                            int32_t& count, const Fixed_Table<bool, 1, i_Max_Polygon_Vertices>& below, double level);
[[nodiscard]] double fn_Circular_Segment_Area(double diameter, double height);

// ---- Set-up and slices. ----
void Initialize_EI_Vars(double AngleOfLoading, Concrete_Model_Code& ConcreteModel, Concrete_Model_Code& CoreConcreteModel);
void Compute_Slice_Areas();
void Compute_Concrete_Slice_Areas();
void Compute_Rebar_Slice_Areas();
void Compute_Casing_Slice_Areas();
void Compute_Core_Slice_Areas(int32_t k);
void Compute_HP_Slice_Areas();
void Compute_Slice_Mid_Depths();
[[nodiscard]] int32_t fn_FindSliceY(double Yreal);

// ---- Material laws. ----
void Set_Concrete_Model(Concrete_Model_Code code);
void Set_Core_Concrete_Model(Concrete_Model_Code code);
void Compute_Concrete_Slice_Stresses();
void Compute_Cover_Concrete_Stresses();
void Compute_Confined_Core_Stresses();
void Compute_Inner_Concrete_Stresses();
void Compute_Rebar_Slice_Stresses();
void Compute_Strain_Hardening_Steel_Stresses();
void Compute_Casing_Slice_Stresses();
void Compute_Core_Slice_Stresses();
void Compute_HPile_Slice_Stresses();
// Stress of one strand or bar of a prestressing kind at strain eps' (prestrain included), ksi or kPa.
[[nodiscard]] double fn_Strand_Stress(int32_t reinforcement_kind, double eps, int32_t size_index, bool si);

// ---- Axial force, neutral axis, moments. ----
void Compute_Slice_Strains(double curvature, double depth);
void Compute_Axial_Thrust_Force(double& depth);
void Compute_Concrete_Force();
void Compute_Rebar_Force();
void Compute_Casing_Force();
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();
void Compute_Confined_Concrete_Force();
// Depths of one Newton step of the neutral-axis search (y, y - dy, y + dy), or their total forces.
using Trial_Depths = std::array<double, 3>;
void Compute_Trial_Axial_Forces(const Trial_Depths& depths, Trial_Depths& totals);
[[nodiscard]] double fn_Axial_Force_Residual(double y, double P);
void Find_Neutral_Axis(int32_t& i_CurrentThrust);
void Compute_Section_Moments(int32_t& i_CurrentThrust);
// Component moments of the current slice state about the centre: concrete (stress x area) and bars.
void Compute_Concrete_Moment();
void Compute_Rebar_Moment();
void fn_Interp_Curve_Table(int32_t k, double x, double& result, const MC_Point_Table& X, const MC_Point_Table& Y, int32_t n);

// ---- Capacities and report blocks. ----
void Compute_Axial_Capacity();
void Compute_Tensile_Capacity();
void Write_Concrete_Properties();
void Write_Moment_Curvature_Header(int32_t mode, int32_t b_ElastoPlastic);
void Write_Moment_Curvature_Columns(int32_t b_ElastoPlastic);
void Write_Run_Message_Definitions(int32_t mode);
void Compute_Confined_Concrete();

// ---- Prestressing. ----
void Calc_Bending_Strains_Due_To_Prestressing();
void Print_Strand_Details();

// ---- Moment-curvature analysis. ----
// The curves of the current section in its one loading direction, at every thrust of the section.
void Compute_Moment_Curvature();
// One curve (thrust k) of the current section, without report output: points, nominal moment.
void Compute_Curve_Of_Thrust(int32_t k);
[[nodiscard]] double fn_First_Curvature_Step();
void Prepare_Section_Thrusts();
void Compute_Elastoplastic_Curve(int32_t k);
void Publish_Section_EI_Tables();
void Write_Nominal_Moment_Summary();
// Runtime Error 52 at the first value of a curve that is not a finite number: the computed curve of
// thrust k (every point value and the nominal moment), its elastoplastic curve, or the published EI
// table of section s at thrust level k (with the bottom table of a section that varies along its length).
void Check_Moment_Curvature_Values(int32_t k);
void Check_Elastoplastic_Values(int32_t k);
void Check_EI_Table_Values(int32_t s, int32_t k, bool bottom_too);

// ---- Section driver, elastic sections. ----
void Process_Section_EI();
void Compute_Elastic_Section_Stiffness(int32_t& section);
void Compute_Elastic_Plastic_Section_Stiffness(int32_t& section);
void Copy_User_Moment_EI_Curves(const Section_Record& rec);
void Write_Dimensions_Block(const Section_Record& rec, double bar_spacing);

}  // namespace tavri
