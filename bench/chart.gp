# The ratios tools/bench measured, as two bar panels.
# gnuplot -e "dir='DATA_DIR'; out='FILE.png'" bench/chart.gp
# DATA_DIR holds floor.dat and ffi.dat from report.php: "label" ratio.

set terminal pngcairo size 1100,460 font "sans,10"
set output out
set multiplot layout 1,2 title "Graphvane PHP API: tools/bench (medians)"

set style fill solid 0.8 border -1
set boxwidth 0.6
set grid ytics
set xtics rotate by -30 nomirror
set key top left

set title "Extension ÷ floor (internal function, same arguments); lower is better"
set yrange [0:*]
plot dir.'/floor.dat' using 0:2:xticlabels(1) with boxes lc rgb "#4477aa" title "ratio", \
     2.5 with lines lw 2 dt 2 lc rgb "#cc3311" title "goal for echoDouble: 2.5"

set title "FFI peer ÷ extension; higher is better"
set logscale y
set yrange [1:*]
plot dir.'/ffi.dat' using 0:2:xticlabels(1) with boxes lc rgb "#228833" title "ratio", \
     40 with lines lw 2 dt 2 lc rgb "#cc3311" title "goal for echoDouble: 40"

unset multiplot
