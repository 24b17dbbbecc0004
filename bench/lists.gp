# The cost of a list per element against the list's size, the extension
# beside the FFI peer, from the medians tools/bench measured.
# gnuplot -e "dir='DATA_DIR'; out='FILE.png'" bench/lists.gp
# DATA_DIR holds lists.dat from report.php: one line per size, the size and
# then, for doubles in, ints in, strings in and doubles out, the extension's
# and the peer's ns per element, and last PHP's own range() building the
# list that doubles out returns.

set terminal pngcairo size 1000,600 font "sans,10"
set output out
set title "tools/bench: ns per list element (median); extension solid, FFI peer dashed, PHP's range() dotted"

set logscale xy
set grid xtics ytics mxtics mytics
set xlabel "elements in the list"
set ylabel "ns per element"
set format x "%.0s%c"
set key outside right top
set xrange [700:1400000]

colour(k) = word("#4477aa #228833 #aa3377 #ee7733", k)
kind(k) = k == 1 ? "doubles in" : k == 2 ? "ints in" : k == 3 ? "strings in" : "doubles out"

plot for [k = 1:4] dir.'/lists.dat' using 1:(column(2 * k)) with linespoints \
         lw 2 pt 7 lc rgb colour(k) title "extension, ".kind(k), \
     for [k = 1:4] dir.'/lists.dat' using 1:(column(2 * k + 1)) with linespoints \
         lw 2 pt 6 dt 2 lc rgb colour(k) title "FFI peer, ".kind(k), \
     dir.'/lists.dat' using 1:10 with linespoints \
         lw 2 pt 4 dt 3 lc rgb "#333333" title "PHP's range(), the doubles out list"
