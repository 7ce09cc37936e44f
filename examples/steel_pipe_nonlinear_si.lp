610 mm x 12.7 mm steel pipe pile with nonlinear bending in API sand (SI units)
TITLE
Steel pipe pile 610 mm OD x 12.7 mm wall, 25 m long, fy = 345 MPa, E = 200 GPa
API sand, phi = 36 deg, effective unit weight 10 kN/m3, default subgrade modulus, to 30 m
Free-head lateral loads of 150, 300 and 450 kN at the ground surface
Bending stiffness follows the moment-curvature curve of the pipe up to its plastic moment
No axial load
OPTIONS
Units SI
UseLRFD NO
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
100
IterationsLimit
200
MaxDeflectionLimit
2.54
ConvergenceTolerance
2.54E-7
PrintPYCurves NO
PrintSummaryOnly NO
1
END OPTIONS
SECTIONS
1
1
4
25
0
610
12.7
345000
200000000
Do not Compute ElastoPlastic Moment Curvature
SOIL LAYERS
1
7 0.0 30.0
10.0 36.0 0.0
10.0 36.0 0.0
LOADING
3
1 1 150.0 0.0 0.0 1 1
2 1 300.0 0.0 0.0 1 1
3 1 450.0 0.0 0.0 1 1
END
