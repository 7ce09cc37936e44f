0.9 m drilled shaft with nonlinear bending, soft clay over stiff clay below water, cyclic loading (SI units)
TITLE
Drilled shaft 900 mm diameter, 18 m long, f'c = 28 MPa, 14 bars of 25 mm (510 sq mm, fy = 420 MPa), 75 mm cover
Soft clay (c = 25 to 35 kPa) to 5 m over stiff clay with free water (c = 100 to 150 kPa, k = 135 MN/m3) to 25 m
Cyclic loading, 100 cycles; p-y curves printed at 2 m and 8 m
Free head 100 kN; free head 250 kN with 1000 kN thrust; 250 kN with a rotational restraint of 500 MN-m/rad
Moment-curvature curves for 0 and 1000 kN of thrust
OPTIONS
Units SI
UseLRFD NO
ComputeEIOnly NO
Loading CYCLIC
100
NumberPileIncrements
100
IterationsLimit
200
MaxDeflectionLimit
2.54
ConvergenceTolerance
2.54E-7
PrintPYCurves YES
PrintSummaryOnly NO
1
END OPTIONS
SECTIONS
1
1
1
18
0
900
28000
20
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Rebar Arrangement Not Same As Section Above
Rebar in circle
420000
200000000
14
1
0
25
510
75
0
Unconfined Section
Do not Compute ElastoPlastic Moment Curvature
Do not Adjust Softening of Moment Curvature
SOIL LAYERS
2
1 0.0 5.0
8.0 25.0 0.02
8.0 35.0 0.02
3 5.0 25.0
9.0 100.0 0.005 135000
9.0 150.0 0.005 135000
LOADING
3
1 1 100.0 0.0 0.0 1 1
2 1 250.0 0.0 1000.0 1 1
3 3 250.0 500000.0 1000.0 1 1
DEPTHS OF PRINTED P-Y CURVES
2
1 2.0
2 8.0
END
