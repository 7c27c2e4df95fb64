# bash completion for zelvorn-picker                              -*- shell-script -*-
# Options take one or two dashes and a value after "=" or as the next word; the two-dash
# spelling is what is offered.

_zelvorn_picker() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "=" splits words in bash, so "--out=x" arrives as "--out" "=" "x".
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    # Every word after --add FACE is a tag of the face: nothing to offer.
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -add | --add | -add=* | --add=*)
            COMPREPLY=()
            return
            ;;
        esac
    done

    case ${prev#-} in
    -out | out | -export-catalogue | export-catalogue)
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    -render | render | -render-settings | render-settings)
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.[pP][nN][gG]' -- "$cur"))
        return
        ;;
    -render-screen | render-screen)
        COMPREPLY=($(compgen -W '1920x1080 2560x1440 3840x2160 1366x768 1280x800' -- "$cur"))
        return
        ;;
    -render-query | render-query | -render-settings-hex | render-settings-hex | -search | search | -limit | limit | -add | add)
        COMPREPLY=()
        return
        ;;
    esac

    if [[ $cur == -* || -z $cur ]]; then
        COMPREPLY=($(compgen -W '--toggle --quit --version --selftest --out --diag --render
            --render-query --render-settings --render-settings-hex --render-screen --search --limit --add
            --export-catalogue --help' -- "$cur"))
    fi
}
complete -F _zelvorn_picker zelvorn-picker
