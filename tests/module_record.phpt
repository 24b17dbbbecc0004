--TEST--
The module registers as "Graphvane PHP API" with one function, callmethod, described as its host generation does
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
$extension = new ReflectionExtension('Graphvane PHP API');
var_dump($extension->getName());
var_dump(array_keys($extension->getFunctions()));
// 5.x hosts read the version "5.0" from the record; later ones find none
var_dump($extension->getVersion() === (PHP_VERSION_ID < 70000 ? '5.0' : null));

$function = new ReflectionFunction('callmethod');
$parameters = $function->getParameters();
if (PHP_VERSION_ID >= 80000) {
    // PHP 8 hosts see one variadic by-value parameter named args
    $shape = array(count($parameters), $parameters[0]->getName(), $parameters[0]->isVariadic(),
        $parameters[0]->isPassedByReference(), $parameters[0]->hasType(),
        $function->isVariadic(), $function->returnsReference());
    $expected = array(1, 'args', true, false, false, true, false);
} else {
    // earlier modules describe no parameters at all (Reflection knows
    // variadic functions from PHP 5.6 on)
    $variadic = method_exists($function, 'isVariadic') ? $function->isVariadic() : false;
    $shape = array(count($parameters), $variadic, $function->returnsReference());
    $expected = array(0, false, false);
}
echo $shape === $expected ? "described as expected\n" : var_export($shape, true) . "\n";
?>
--EXPECT--
string(17) "Graphvane PHP API"
array(1) {
  [0]=>
  string(10) "callmethod"
}
bool(true)
described as expected
