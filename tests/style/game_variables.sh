#!/usr/bin/env bash
# Game variables and flags are named once, in script/ScriptIds.h, and used by
# name. Their types (VarId, FlagId, SeenFlagId) already refuse a bare number, a local
# int and an id of the other kind wherever the kit, the rules or the script
# take one; this check covers what the types cannot say:
# - no two names in the catalogue for the same variable or flag;
# - no variable or flag id made from a number, and no second name for a
#   catalogue id, outside the catalogue (scenario/ and script/; the kit's
#   own tests run abstract ids, and tests/ may only alias catalogue names
#   through the catalogue);
# - no call of the engine's int accessors outside script/GameStore.h, the
#   one place the script crosses into them;
# - in tests/, a stage's variable or flag read or set by the catalogue's name.
#   The stages, rule-table fixtures and game states take VarId (and the
#   flags FlagId), so a number there does not compile; what still would is
#   searched: a variable by number in any form left (drama.variables[768],
#   VarId(768), VarId { 768 }, a local constant standing for one), a flag
#   so written where the catalogue names it, and a second name for a
#   catalogue id. A variable the catalogue lacks is named there first. The
#   tests of the store and of the kit and the rule protocol themselves run
#   abstract ids and are not searched.
set -euo pipefail
cd "$1"
catalogue=script/ScriptIds.h
boundary=script/GameStore.h
status=0

twice=$(grep -oE 'inline constexpr (VarId|FlagId|SeenFlagId) [A-Za-z0-9_]+ \{ [0-9]+ \};' "$catalogue" |
    awk '{ key = ($3 == "VarId" ? "VarId" : "FlagId") " " $6; names[key] = names[key] " " $4; count[key]++ }
         END { for (k in count) if (count[k] > 1) print k " has several names:" names[k] }')
if [ -n "$twice" ]; then
    echo "$twice"
    echo "give each variable and flag one name in $catalogue"
    status=1
fi

local_id='\b(VarId|FlagId|SeenFlagId)\s*[({]\s*[0-9]|constexpr\s+(VarId|FlagId|auto|int)\s+k\w*\s*=\s*(Var|Flag)[A-Z]\w*\s*;'
if made=$(grep -rnE "$local_id" scenario script --include='*.cpp' --include='*.h' | grep -v "^$catalogue:"); then
    echo "$made"
    echo "a variable or flag made from its number, or a second name for one: name it once in $catalogue and use that name"
    status=1
fi

engine='(->|\.)(GetVariable|SetVariable|GetFlag|SetFlag)\('
if raw=$(grep -rnE "$engine" scenario script --include='*.cpp' --include='*.h' | grep -v "^$boundary:"); then
    echo "$raw"
    echo "read and write variables and flags through ReadVar/WriteVar/ReadFlag/WriteFlag ($boundary)"
    status=1
fi
# Tests that run abstract ids of their own, not the game's.
abstract='^tests/(drama/|script/SceneKitTest\.cpp|script/SceneVocabularyTest\.cpp|dispatch/RuleProtocolTest\.cpp)'
tests=$(find tests -name '*.cpp' -o -name '*.h' | grep -vE "$abstract" | sort)
named=$(grep -oE 'inline constexpr (VarId|FlagId|SeenFlagId) [A-Za-z0-9_]+ \{ [0-9]+ \};' "$catalogue" |
    awk '{ print ($3 == "VarId" ? "variables" : "flags") " " $6 " " $4 }')
if unnamed=$(printf '%s\n' $tests | NAMED="$named" perl -e '
    my %name;
    for (split /\n/, $ENV{NAMED}) { my ($kind, $n, $id) = split / /; $name{"$kind $n"} = $id; }
    my $found = 0;
    while (my $file = <STDIN>) {
        chomp $file;
        open(my $in, "<", $file) or next;
        my @lines = <$in>;
        my $text = join("", @lines);
        # Local constants used as a stage index in this file.
        my %local;
        while ($text =~ /constexpr\s+int\s+(k\w+)\s*=\s*(\d+)\s*;/g) { $local{$1} = $2; }
        # A variable by number is refused whether named or not; a flag only
        # where the catalogue names it.
        my %store = (VarId => "variables", FlagId => "flags", variables => "variables", flags => "flags");
        sub what { my ($kind, $n) = @_; return $name{"$kind $n"} // ($kind eq "variables" ? "unnamed: name it in the catalogue" : undef); }
        for my $i (0 .. $#lines) {
            my $line = $lines[$i];
            while ($line =~ /\b(variables|flags)\[\s*(\d+)\s*\]|\b(VarId|FlagId)\s*[({]\s*(\d+)\s*[)}]/g) {
                my ($form, $n) = defined $1 ? ("$1\[$2\]", $2) : ("$3($4)", $4);
                my $what = what($store{$1 // $3}, $n);
                next unless defined $what;
                print "$file:", $i + 1, ": $form is $what\n"; $found = 1;
            }
            while ($line =~ /\b(variables|flags)\[\s*(k\w+)\s*\]|\b(VarId|FlagId)\s*[({]\s*(k\w+)\s*[)}]/g) {
                my ($kind, $id) = defined $1 ? ($1, $2) : ($store{$3}, $4);
                next unless exists $local{$id};
                next if $kind eq "flags" && !$name{"$kind $local{$id}"};
                my $what = $name{"$kind $local{$id}"} // "unnamed: name it in the catalogue";
                print "$file:", $i + 1, ": $id ($local{$id}) is $what\n"; $found = 1;
            }
            if ($line =~ /constexpr\s+(?:int|auto|(?:GTav::)?(?:VarId|FlagId))\s+k\w+\s*=\s*(?:GTav::)?(?:Var|Flag)[A-Z]\w*\s*;/) {
                print "$file:", $i + 1, ": a second name for a catalogue id\n"; $found = 1;
            }
        }
    }
    exit $found;'); then
    :
else
    echo "$unnamed"
    echo "read and set a stage's variables and flags in tests by their names in $catalogue"
    status=1
fi
exit $status
