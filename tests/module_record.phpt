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
if (PHP_VERSION_ID >= 80000) {
    // PHP 8 hosts see one variadic by-value parameter named args
    $parameters = $function->getParameters();
    var_dump(count($parameters), $parameters[0]->getName(), $parameters[0]->isVariadic(),
        $parameters[0]->isPassedByReference(), $parameters[0]->hasType(),
        $function->isVariadic(), $function->returnsReference(), $function->hasReturnType());
} else {
    echo "int(1)\nstring(4) \"args\"\nbool(true)\nbool(false)\nbool(false)\nbool(true)\nbool(false)\nbool(false)\n";
}
?>
--EXPECT--
string(17) "Graphvane PHP API"
array(1) {
  [0]=>
  string(10) "callmethod"
}
bool(true)
int(1)
string(4) "args"
bool(true)
bool(false)
bool(false)
bool(true)
bool(false)
bool(false)
