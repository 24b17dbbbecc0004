// Runs config.w32 the way the PHP SDK's configure does, for every PHP
// version and threading model from 5.2 to 8.7, and prints the DLL each
// would build (or "refused"), then the sources it compiles.
//
//   cscript //nologo config.js TREE
//
// The SDK's own functions are replaced by recorders. Like phpize's
// configure.js, the ARG_ENABLE and ARG_WITH calls are lifted out and run
// first, and the rest of the file runs once the options are known.

var FSO = WScript.CreateObject("Scripting.FileSystemObject");
var tree = WScript.Arguments(0);

function file_get_contents(filename)
{
	try {
		var f = FSO.OpenTextFile(filename, 1);
		var c = f.ReadAll();
		f.Close();
		return c;
	} catch (e) {
		return false;
	}
}

var options = [];
var built = null;

function ARG_ENABLE(name, help, value) { options.push("enable " + name + " (default " + value + ")"); }
function ARG_WITH(name, help, value) { options.push("with " + name + " (default " + value + ")"); }
function ERROR(text) { throw { refused: text }; }
function WARNING(text) { WScript.Echo("warning: " + text); }
function ADD_FLAG(name, value) {}

function sourcesOf(dir, list)
{
	var relative = dir.substring(configure_module_dirname.length).replace(/^[\\\/]+/, "");
	var files = list.split(/\s+/);
	for (var i = 0; i < files.length; i++) {
		if (files[i] != "") {
			built.sources.push((relative ? relative + "/" : "") + files[i].replace(/\\/g, "/"));
		}
	}
}

function EXTENSION(name, list, shared, cflags, dllname)
{
	built.dll = dllname ? dllname : "php_" + name + ".dll";
	built.shared = shared;
	sourcesOf(configure_module_dirname, list);
}

function ADD_SOURCES(dir, list, target) { sourcesOf(dir, list); }

var configure_module_dirname = tree;
var text = file_get_contents(tree + "\\config.w32");
var argCall = /(ARG_(ENABLE|WITH)\([^;]+\);)/gm;
var calls = text.match(argCall);
for (var i = 0; calls && i < calls.length; i++) {
	eval(calls[i]);
}
for (var i = 0; i < options.length; i++) {
	WScript.Echo("option: " + options[i]);
}
var body = text.replace(argCall, "/* $1 */");

var PHP_GVANE = "yes";
var PHP_VERSION, PHP_MINOR_VERSION, PHP_ZTS;
var versions = { 5: [2, 3, 4, 5, 6], 7: [0, 1, 2, 3, 4], 8: [0, 1, 2, 3, 4, 5, 6, 7] };
var sources = null;
for (var major in versions) {
	for (var m = 0; m < versions[major].length; m++) {
		for (var zts = 0; zts < 2; zts++) {
			// As the development package's phpize.js sets them.
			PHP_VERSION = major * 1;
			PHP_MINOR_VERSION = versions[major][m];
			PHP_ZTS = zts ? "Yes" : "No";
			built = { dll: null, shared: null, sources: [] };
			var outcome;
			try {
				eval(body);
				outcome = built.dll == null ? "no extension" : built.dll + (built.shared ? "" : " (static)");
			} catch (e) {
				outcome = e.refused ? "refused" : "script error: " + e.message;
			}
			WScript.Echo(PHP_VERSION + "." + PHP_MINOR_VERSION + (zts ? " ts" : " nts") + ": " + outcome);
			if (built.dll != null && sources == null) {
				sources = built.sources.sort().join(" ");
			}
		}
	}
}
WScript.Echo("sources: " + sources);
