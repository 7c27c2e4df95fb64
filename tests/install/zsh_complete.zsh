# Prints, one a line, the candidates that zsh's completion system offers for a command
# line followed by Tab, with the completion functions of FPATH_DIR first in $fpath.
#
#   zsh -f zsh_complete.zsh FPATH_DIR 'zelvorn-picker --re'
#
# zsh completes only inside its line editor, so this drives an interactive zsh on a pseudo
# terminal, wraps compadd to print what the completion functions add, and ends that zsh
# once completion is over. Candidates of every tag tried are printed, not only the group
# that zsh would show first.
zmodload zsh/zpty || exit 3
tmp=$(mktemp -d) || exit 3
trap 'rm -rf $tmp' EXIT
cat > $tmp/init.zsh <<INIT
PROMPT=
fpath=(${(q)1} \$fpath)
autoload -Uz compinit
compinit -u -D
bindkey '^I' complete-word
null-line () { echo -E - \$'\\0' }
compprefuncs=(null-line)
comppostfuncs=(null-line exit)
zstyle ':completion:*' list-grouped false
zstyle ':completion:*' insert-tab false
compadd () {
  # Calls that only ask for matches (-O, -A, -D) are not offers.
  if [[ \${@[1,(i)(-|--)]} == *-(O|A|D)\\ * ]]; then
    builtin compadd "\$@"
    return
  fi
  typeset -a hits
  builtin compadd -A hits "\$@"
  (( \$#hits )) && print -rl -- "<hit>"\${^hits}
}
echo ready
INIT
zpty z zsh -f -i
zpty -w z "source $tmp/init.zsh"
repeat 10; do
  zpty -r z line
  [[ $line == ready* ]] && break
done
zpty -w z "$2"$'\t'
integer nulls=0
while (( nulls < 2 )) && zpty -r z line; do
  if [[ $line == *$'\0'* ]]; then
    (( nulls++ ))
  elif [[ $line == '<hit>'* ]]; then
    line=${line#<hit>}
    print -r -- ${line%%$'\r'*}
  fi
done | sort -u
zpty -d z
