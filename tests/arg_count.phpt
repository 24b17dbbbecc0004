--TEST--
callmethod takes 1 to 50 arguments; 50 reach the engine in order, none or 51 are refused before it is called
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

/* PHP 8 throws on a wrong count, earlier hosts warn and return null: both
 * count as refused. */
function report($errno, $text)
{
    global $refused;
    $refused = $text;
    return true;
}
set_error_handler('report');

function attempt($arguments)
{
    global $refused;
    $refused = null;
    try {
        $result = call_user_func_array('callmethod', $arguments);
    } catch (Error $e) {
        $refused = $e->getMessage();
    }
    echo count($arguments), ' arguments: ',
        $refused === null ? gv_show($result) : "refused: $refused", "\n";
}

$fifty = array_merge(array('joinArgs'), range(1, 49));
attempt($fifty);
attempt(array_merge(array('argCount'), range(1, 49)));
attempt(array_merge($fifty, array(50)));
attempt(array());
attempt(array('argCount'));
?>
--EXPECT--
50 arguments: string(137) "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36|37|38|39|40|41|42|43|44|45|46|47|48|49"
50 arguments: 50
51 arguments: refused: Wrong parameter count for callmethod()
0 arguments: refused: Wrong parameter count for callmethod()
1 arguments: 1
