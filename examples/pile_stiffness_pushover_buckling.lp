24 in steel pipe pile: pile-head stiffness matrix, pushover and buckling analyses (US customary units)
TITLE
Steel pipe pile 24 in OD x 0.5 in wall, 70 ft long, fy = 50 ksi, E = 29000 ksi, elastic-plastic moment-curvature
API sand, phi = 36 deg, effective unit weight 60 pcf, default subgrade modulus, to 80 ft
Load case: 30 kips lateral, 100 kips axial, free head; stiffness matrix up to its head deflection and rotation
Pushover to 0.5-6 in head deflection, free and fixed head, 100 kips axial: plastic hinges form
Buckling: 10 kips lateral at a free head, axial loads 0 to 1500 kips in 10 steps
OPTIONS
Units USCS
UseLRFD NO
ComputeEIOnly NO
Loading STATIC
ComputeKmatrix YES
ComputePushover YES
ComputePileBuckling YES
NumberPileIncrements
140
IterationsLimit
1000
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintPYCurves NO
PrintSummaryOnly YES
END OPTIONS
SECTIONS
1
1
4
70
0
24
0.5
50000
29000000
Compute ElastoPlastic Moment Curvature
SOIL LAYERS
1
7 0.0 80.0
60.0 36.0 0.0
60.0 36.0 0.0
LOADING
1
1 1 30000.0 0.0 100000.0 1 1
FOUNDATION STIFFNESS
1
5
0
PILE PUSHOVER ANALYSIS  DATA
2
1
10
6.0
0.5
0
100000.0
DATA PILE BUCKLING ANALYSIS
0
10
10000.0
0.0
0.0
0.0
0.0
1500000.0
END
