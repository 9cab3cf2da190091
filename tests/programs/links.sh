#!/usr/bin/env bash
# What ./check shows of a layer that calls into one above it: the undefined symbols and the rule, and not the link's
# command line; the rest of ninja's output passes as it is.
source "$(dirname "$0")/common"
source=$(cd "$(dirname "$0")/../.." && pwd)

command=": && /usr/bin/c++ -O2 -g $(printf 'src/CMakeFiles/frame.dir/frame/Part%d.cpp.o ' {1..400}) -o bin/links-frame && :"
said=$("$source/scripts/layer-links" <<END
[601/640] Building CXX object src/CMakeFiles/frame.dir/frame/Bar.cpp.o
FAILED: bin/links-frame
$command
mold: error: undefined symbol: fluffin::PlayerUI::SetPetName(std::basic_string_view<char>)
>>> referenced by Bar.cpp
>>>               src/CMakeFiles/frame.dir/frame/Bar.cpp.o:(fluffin::Bar::Show())
collect2: error: ld returned 1 exit status
FAILED: bin/links-online
${command/frame/online}
mold: error: undefined symbol: fluffin::PlayerUI::SetPetName(std::basic_string_view<char>)
>>> referenced by Bar.cpp
>>>               src/CMakeFiles/frame.dir/frame/Bar.cpp.o:(fluffin::Bar::Show())
collect2: error: ld returned 1 exit status
FAILED: bin/links-characters
${command/frame/characters}
/usr/bin/ld: src/CMakeFiles/characters.dir/pet/Paw.cpp.o: in function \`fluffin::Paw()':
$source/src/pet/Paw.cpp:12: undefined reference to \`fluffin::Shop()'
collect2: error: ld returned 1 exit status
ninja: build stopped: subcommand failed.
END
)
expected="[601/640] Building CXX object src/CMakeFiles/frame.dir/frame/Bar.cpp.o
src/frame/Bar.cpp, in fluffin::Bar::Show(): undefined reference to fluffin::PlayerUI::SetPetName(std::basic_string_view<char>)
layering: frame calls into a layer above it (see the layers in docs/architecture.md)
src/pet/Paw.cpp:12: undefined reference to fluffin::Shop()
layering: characters calls into a layer above it (see the layers in docs/architecture.md)
ninja: build stopped: subcommand failed."
[[ $said == "$expected" ]] || fail "expected: $expected
but it said: $said"

# A link that fails for another reason is shown as the linker says it.
said=$(printf 'FAILED: bin/links-top\n%s\nmold: error: duplicate symbol: main\n' "$command" | "$source/scripts/layer-links")
[[ $said == $'FAILED: links-top\nmold: error: duplicate symbol: main' ]] || fail "another failure became: $said"
echo "a layer's upward call is said plainly"
