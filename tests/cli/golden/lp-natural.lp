\ prodplan: 3 products; stamping and finishing in per cent of capacity (100 / figure a unit),
\ each assembly line a bound; every number is the double nearest to the exact figure
Maximize
 profit: 12.5 x1 - 3 x2 + 7 x3
Subject To
 stamping: 0.7299270072992701 x1 + 3.003003003003003 x3 <= 100
 finishing: 0.9900990099009901 x1 + 0.6134969325153374 x2 - 2 x3 <= 100
Bounds
 x1 <= 40
 x2 >= 0
 x3 <= 2500
End
