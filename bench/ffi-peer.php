<?php
/*
 * The alternative to the extension that the benchmarks measure it against:
 * the same engine library driven from PHP's own FFI, with PHP closures as
 * the callback table. It is written the way someone without the extension
 * would write it, plainly and without tricks that only pay off in a
 * benchmark: allocate once what can be allocated once, convert with PHP's
 * own casts, hand buffers over through libc.
 *
 * Value handles. The engine passes argv entries back to the table and never
 * looks inside them, but FFI cannot point C code at a PHP value. So the
 * call's arguments go into a PHP array, and handle i points at a C int
 * holding i; a closure reads that int to find its argument. The result
 * handle is not needed at all: the closures write the call's result into a
 * property. Handles and argv never change between calls, so they are built
 * once.
 *
 * The declarations are those of include/gvane/engine.h with one change that
 * does not alter the binary layout: fromBytes takes its bytes as a void
 * pointer, because FFI hands a const char * over as a PHP string cut at the
 * first NUL, and fromBytes exists for bytes that contain NULs.
 */
final class FfiEngine
{
    private const DECLARATIONS = <<<'C'
        typedef struct CallbackTable {
            int32_t (*toDouble)(void *value, double *out);
            int32_t (*toInt)(void *value, int32_t *out);
            int32_t (*toBool)(void *value, int32_t *out);
            int32_t (*toString)(void *value, char **out);
            void    (*freeString)(char *string);
            int32_t (*toStringArray)(void *value, char ***out, int32_t *count);
            void    (*freeStringArray)(char **list);
            int32_t (*toDoubleArray)(void *value, double **out, int32_t *count);
            void    (*freeDoubleArray)(double *values);
            int32_t (*toIntArray)(void *value, int32_t **out, int32_t *count);
            void    (*freeIntArray)(int32_t *values);
            int32_t (*fromDouble)(double value, void *result);
            int32_t (*fromInt)(int32_t value, void *result);
            int32_t (*fromBool)(int32_t flag, void *result);
            int32_t (*fromString)(const char *string, void *result);
            int32_t (*fromBytes)(const void *bytes, int32_t length, void *result);
            int32_t (*fromDoubleArray)(const double *values, int32_t count, void *result);
        } CallbackTable;
        int32_t runMethod(CallbackTable *table, int32_t argc, void **argv,
                          void *result, char *message);
        C;

    private const MAX_ARGS = 50;

    private FFI $engine;
    private FFI $libc;
    private FFI\CData $table;
    private FFI\CData $tablePointer;
    private FFI\CData $indices;
    private FFI\CData $argv;
    private FFI\CData $message;

    /** The arguments of the call under way, the operation's name first. */
    private array $args = [];
    private mixed $result = null;

    public function __construct(string $library)
    {
        $this->engine = FFI::cdef(self::DECLARATIONS, $library);
        $this->libc = FFI::cdef('
            void *malloc(size_t size);
            void free(void *p);
            char *strdup(const char *s);', 'libc.so.6');

        $this->indices = $this->engine->new('int32_t[' . self::MAX_ARGS . ']');
        $this->argv = $this->engine->new('void *[' . self::MAX_ARGS . ']');
        for ($i = 0; $i < self::MAX_ARGS; $i++) {
            $this->indices[$i] = $i;
            $this->argv[$i] = $this->engine->cast('void *', FFI::addr($this->indices[$i]));
        }
        $this->message = $this->engine->new('char[1024]');
        $this->table = $this->engine->new('CallbackTable');
        $this->fillTable();
        $this->tablePointer = FFI::addr($this->table);
    }

    /** Runs an engine operation; its result, or null when it wrote none. */
    public function call(string $operation, mixed ...$args): mixed
    {
        array_unshift($args, $operation);
        if (count($args) > self::MAX_ARGS) {
            throw new ArgumentCountError('at most ' . self::MAX_ARGS . ' arguments');
        }
        $this->args = $args;
        $this->result = null;
        $ok = $this->engine->runMethod($this->tablePointer, count($args), $this->argv,
                                       null, $this->message);
        $result = $this->result;
        $this->args = [];
        $this->result = null;
        if (!$ok) {
            throw new RuntimeException(FFI::string($this->message));
        }
        return $result;
    }

    private function arg(FFI\CData $handle): mixed
    {
        return $this->args[$this->engine->cast('int32_t *', $handle)[0]];
    }

    private function listArg(FFI\CData $handle): array
    {
        return (array) $this->arg($handle);
    }

    private function fillTable(): void
    {
        $t = $this->table;
        $libc = $this->libc;
        $engine = $this->engine;

        $t->toDouble = function ($value, $out) {
            $out[0] = (float) $this->arg($value);
            return 1;
        };
        $t->toInt = function ($value, $out) {
            $out[0] = (int) round((float) $this->arg($value));
            return 1;
        };
        $t->toBool = function ($value, $out) {
            $out[0] = $this->arg($value) ? 1 : 0;
            return 1;
        };
        $t->toString = function ($value, $out) use ($libc) {
            $out[0] = $libc->strdup((string) $this->arg($value));
            return 1;
        };
        $t->freeString = function ($string) use ($libc) {
            $libc->free($string);
        };

        // Lists are indexed 0 to n-1 by key, as the extension reads them.
        $t->toStringArray = function ($value, $out, $count) use ($libc, $engine) {
            $list = $this->listArg($value);
            $n = count($list);
            $strings = $engine->cast('char **', $libc->malloc(($n + 1) * FFI::sizeof($engine->type('char *'))));
            for ($i = 0; $i < $n; $i++) {
                $strings[$i] = $libc->strdup((string) ($list[$i] ?? ''));
            }
            $strings[$n] = null;
            $out[0] = $strings;
            $count[0] = $n;
            return 1;
        };
        $t->freeStringArray = function ($strings) use ($libc) {
            for ($i = 0; ($s = $strings[$i]) !== null; $i++) {
                $libc->free($s);
            }
            $libc->free($strings);
        };
        $t->toDoubleArray = function ($value, $out, $count) use ($libc, $engine) {
            $list = $this->listArg($value);
            $n = count($list);
            $values = $engine->cast('double *', $libc->malloc(max($n, 1) * 8));
            for ($i = 0; $i < $n; $i++) {
                $values[$i] = (float) ($list[$i] ?? 0.0);
            }
            $out[0] = $values;
            $count[0] = $n;
            return 1;
        };
        $t->freeDoubleArray = function ($values) use ($libc) {
            $libc->free($values);
        };
        $t->toIntArray = function ($value, $out, $count) use ($libc, $engine) {
            $list = $this->listArg($value);
            $n = count($list);
            $values = $engine->cast('int32_t *', $libc->malloc(max($n, 1) * 4));
            for ($i = 0; $i < $n; $i++) {
                $values[$i] = (int) round((float) ($list[$i] ?? 0));
            }
            $out[0] = $values;
            $count[0] = $n;
            return 1;
        };
        $t->freeIntArray = function ($values) use ($libc) {
            $libc->free($values);
        };

        $t->fromDouble = function ($value, $result) {
            $this->result = $value;
            return 1;
        };
        $t->fromInt = function ($value, $result) {
            $this->result = $value;
            return 1;
        };
        $t->fromBool = function ($flag, $result) {
            $this->result = $flag != 0;
            return 1;
        };
        $t->fromString = function ($string, $result) {
            $this->result = $string ?? '';
            return 1;
        };
        $t->fromBytes = function ($bytes, $length, $result) {
            $this->result = $length > 0 ? FFI::string($bytes, $length) : '';
            return 1;
        };
        $t->fromDoubleArray = function ($values, $count, $result) {
            $list = [];
            for ($i = 0; $i < $count; $i++) {
                $list[] = $values[$i];
            }
            $this->result = $list;
            return 1;
        };
    }
}
