18 in square prestressed concrete pile: nonlinear bending properties only (US customary units)
TITLE
Square prestressed concrete pile 18 in x 18 in, 0.75 in corner chamfer, f'c = 6 ksi
12 strands of 0.5 in diameter (PCI 270, 0.153 sq in), placed around the perimeter with 3 in cover
Initial prestress 0.75 fpu = 202.5 ksi, 371.8 kips in all; 20 percent loss
Moment-curvature, EI and nominal moment capacity for axial thrusts of 0, 100, 200 and 400 kips
No lateral load analysis
OPTIONS
Units USCS
ComputeEIOnly YES
Loading STATIC
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
PrintPYCurves NO
PrintSummaryOnly NO
1
END OPTIONS
SECTIONS
1
1
7
60
0
18
0.75
6000
0.75
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Autoposition strands
1
3
12
371790
0.2
3
1
Do not Compute ElastoPlastic Moment Curvature
Do not Adjust Softening of Moment Curvature
SOIL LAYERS
1
16 0.0 70.0
60.0 100.0
60.0 100.0
AXIAL THRUST LOADING
2
4
0
0
0
1 0.0
2 100000.0
3 200000.0
4 400000.0
END
