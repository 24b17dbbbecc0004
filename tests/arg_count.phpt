--TEST--
callmethod takes 1 to 50 arguments; 50 reach the engine in order, none or 51 are refused before it is called
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

function report($errno, $text)
{
    echo "error: $text\n";
    return true;
}
set_error_handler('report');

function attempt($arguments)
{
    try {
        $result = call_user_func_array('callmethod', $arguments);
        echo count($arguments), " arguments: ", gv_show($result), "\n";
    } catch (Exception $e) {
        echo get_class($e), ": ", $e->getMessage(), "\n";
    } catch (Error $e) {
        echo 'error: ', $e->getMessage(), "\n";
    }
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
error: Wrong parameter count for callmethod()
error: Wrong parameter count for callmethod()
1 arguments: 1
