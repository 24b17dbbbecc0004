# The ratios tools/bench measured, as two bar panels.
# gnuplot -e "dir='DATA_DIR'; out='FILE.png'" bench/chart.gp
# DATA_DIR holds floor.dat and ffi.dat from report.php: "label" ratio.

set terminal pngcairo size 1200,480 font "sans,10"
set output out
set multiplot layout 1,2 title "Graphvane PHP API: tools/bench, ratios of medians"

set style fill solid 0.8 border -1
set boxwidth 0.6
set grid ytics
set xtics rotate by -35 nomirror
set key top right
set rmargin 5
# Room above the tallest bar for its figure and the key.
set offsets 0.5, 0.5, graph 0.2, 0

set title "Extension ÷ floor (internal function, same arguments): lower is better"
set yrange [0:*]
plot dir.'/floor.dat' using 0:2:xticlabels(1) with boxes lc rgb "#4477aa" notitle, \
     '' using 0:2:(sprintf("%.2f", $2)) with labels offset 0,0.7 notitle, \
     2.5 with lines lw 2 dt 2 lc rgb "#cc3311" title "goal for echoDouble: 2.5"

# Log scale: the ratios run from about 1 to about 100. Bars start at 0.1 so
# that a ratio below 1 (the peer ahead) still shows.
set title "FFI peer ÷ extension: higher is better"
set logscale y
set yrange [0.1:*]
plot dir.'/ffi.dat' using 0:2:xticlabels(1) with boxes lc rgb "#228833" notitle, \
     '' using 0:2:(sprintf($2 < 10 ? "%.1f" : "%.0f", $2)) with labels offset 0,0.7 notitle, \
     1 with lines lw 1 lc rgb "#444444" title "as fast as the peer", \
     40 with lines lw 2 dt 2 lc rgb "#cc3311" title "goal for echoDouble: 40"

unset multiplot
