\ prodplan: 3 products; each shop has 100 per cent of capacity, scaled to whole coefficients
Maximize
 profit: 12.5 x1 - 3 x2 + 7 x3
Subject To
 stamping: 33300 x1 + 137000 x3 <= 4562100
 finishing: 16300 x1 + 10100 x2 - 32926 x3 <= 1646300
 line_1: 5 x1 <= 200
 line_2: 0 x2 <= 100
 line_3: 1 x3 <= 2500
End
