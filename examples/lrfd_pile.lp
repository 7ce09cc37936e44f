36 in drilled shaft under LRFD load groups and factored combinations (US customary units)
TITLE
Drilled shaft 36 in diameter, 60 ft long, f'c = 4 ksi, 12 #9 bars (fy = 60 ksi), stiff clay over sand
Load groups: dead (10 kips, 300 kips axial), live (5 kips, 100 kips axial), wind (20 kips, 500 in-kips)
Combinations: 1.25 DL + 1.75 LL; 1.25 DL + 1.4 W; 0.9 DL + 1.4 W; 1.0 DL + 1.0 LL + 0.3 W
Resistance factors 0.75 for moment and 0.75 for shear
Free-head pile; the factored thrusts set the moment-curvature curves
OPTIONS
Units USCS
UseLRFD YES
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
120
IterationsLimit
200
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintPYCurves NO
PrintSummaryOnly NO
2
END OPTIONS
SECTIONS
1
1
1
60
0
36
4000
0.75
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Rebar Arrangement Not Same As Section Above
Rebar in circle
60000
29000000
12
1
0
1.128
1.00
3
0
Unconfined Section
Do not Compute ElastoPlastic Moment Curvature
Do not Adjust Softening of Moment Curvature
SOIL LAYERS
2
4 0.0 15.0
60.0 1500.0 0.007
60.0 1500.0 0.007
6 15.0 70.0
57.6 34.0 0.0
57.6 34.0 0.0
LRFD LOADS
3
1 1 10000.0 0.0 300000.0 0
2 2 5000.0 0.0 100000.0 0
3 5 20000.0 500000.0 0.0 0
LRFD FACTORS AND CASES
4
1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.75 0.75
Strength I
2 1.25 0 0 0 1.4 0 0 0 0 0 0 0 0 0.75 0.75
Strength III, maximum dead load
3 0.9 0 0 0 1.4 0 0 0 0 0 0 0 0 0.75 0.75
Strength III, minimum dead load
4 1.0 1.0 0 0 0.3 0 0 0 0 0 0 0 0 0.75 0.75
Service I
END
