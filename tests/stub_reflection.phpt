--TEST--
The IDE stub declares what the loaded module registers: the same functions, and on PHP 8 the same parameters
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
pcre.jit=0
--FILE--
<?php
$stubFile = dirname(__FILE__) . '/../stubs/callmethod.php';
$stub = file_get_contents($stubFile);

/* A declaration as text, the way PHP code would write it. Only what a
 * declaration in PHP code can say: a variadic parameter is always optional
 * there, so the module's required count (1) is left out. */
function gv_signature($function, $name)
{
    $parameters = array();
    foreach ($function->getParameters() as $parameter) {
        $text = '';
        if (method_exists($parameter, 'hasType') && $parameter->hasType()) {
            $type = $parameter->getType();
            $text .= (method_exists($type, 'getName') ? $type->getName() : 'typed') . ' ';
        }
        $text .= $parameter->isPassedByReference() ? '&' : '';
        $variadic = method_exists($parameter, 'isVariadic') && $parameter->isVariadic();
        $text .= ($variadic ? '...' : '') . '$' . $parameter->getName();
        $text .= (!$variadic && $parameter->isOptional()) ? ' = ...' : '';
        $parameters[] = $text;
    }
    $text = ($function->returnsReference() ? '&' : '') . $name . '(' . implode(', ', $parameters) . ')';
    if (method_exists($function, 'hasReturnType') && $function->hasReturnType()) {
        $text .= ': typed';
    }
    return $text;
}

function gv_param_tags($docComment)
{
    preg_match_all('/@param\s+\S+\s+(&?(?:\.\.\.)?\$\w+)/', $docComment, $tags);
    return implode(', ', $tags[1]);
}

// The functions the stub declares are the ones the module registers.
preg_match_all('/^function\s+&?\s*(\w+)\s*\(/m', $stub, $declared);
$extension = new ReflectionExtension('Graphvane PHP API');
var_dump($declared[1] === array_keys($extension->getFunctions()));

if (PHP_VERSION_ID >= 50600) {
    // The stub parses here: let PHP itself read it, under another name,
    // since callmethod is taken by the module.
    $code = preg_replace('/^function\s+callmethod\s*\(/m', 'function gv_stub_callmethod(', $stub);
    eval('?>' . $code);
    $declaration = new ReflectionFunction('gv_stub_callmethod');
    $signature = gv_signature($declaration, 'callmethod');
    $tags = gv_param_tags($declaration->getDocComment());
} else {
    // No variadics in this PHP: read the declaration and its comment as text
    preg_match('#/\*\*((?:(?!\*/).)*)\*/\s*^function\s+(callmethod\s*\([^)]*\))#ms', $stub, $found);
    $signature = preg_replace('/\s+/', '', $found[2]);
    $tags = gv_param_tags($found[1]);
}
echo "stub: $signature\n";
echo "documented: $tags\n";

$module = new ReflectionFunction('callmethod');
if (PHP_VERSION_ID >= 80000) {
    $agrees = gv_signature($module, 'callmethod') === $signature;
} else {
    // 5.x and 7.x builds register callmethod without a parameter description
    $agrees = $module->getNumberOfParameters() === 0;
}
var_dump($agrees);
if (!$agrees) {
    echo 'module: ', gv_signature($module, 'callmethod'), "\n";
}
?>
--EXPECT--
bool(true)
stub: callmethod(...$args)
documented: ...$args
bool(true)
