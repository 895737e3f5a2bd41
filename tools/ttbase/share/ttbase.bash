# Bash completion of ttbase: commands, their options, and file names, formats
# and folders where an option takes one. Installed as
# share/bash-completion/completions/ttbase.

_ttbase() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD - 1]}
  local commands="is classify units overdue calendar hours phase types opname terminal lua help"
  local calendar_subcommands="is next prev add roll count range holidays month info"
  local globals="--data --registry --details --calendar --now --encoding --gbk --strict --help --version -V"
  local records="--input --format --json"

  case $prev in
    --data) COMPREPLY=($(compgen -d -- "$cur")); return ;;
    --registry | --details | --calendar | --input) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    --format) COMPREPLY=($(compgen -W "table csv tsv jsonl" -- "$cur")); return ;;
    --encoding) COMPREPLY=($(compgen -W "utf-8 gbk" -- "$cur")); return ;;
    --now | --from | --to | --op | --market | -e) return ;;
  esac

  # The command is the first word that is no option and no option's value.
  local i word command=
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      --data | --registry | --details | --calendar | --now | --encoding) ((i++)) ;;
      -*) ;;
      *) command=$word; break ;;
    esac
  done

  local options
  case $command in
    "") COMPREPLY=($(compgen -W "$commands $globals" -- "$cur")); return ;;
    help) COMPREPLY=($(compgen -W "${commands% help}" -- "$cur")); return ;;
    is) options="--quiet -q $records" ;;
    classify) options="$records" ;;
    units) options="--op --no-lot $records" ;;
    overdue) options="--from --to $records" ;;
    hours) options="--json" ;;
    phase) options="$records" ;;
    calendar)
      # The subcommand is the first word after calendar that is no option.
      local sub=
      for ((i++; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -* ]] || { sub=${COMP_WORDS[i]}; break; }
      done
      case $sub in
        "") [[ $cur == -* ]] || { COMPREPLY=($(compgen -W "$calendar_subcommands" -- "$cur")); return; }; options="--market" ;;
        month | info) options="--json --market" ;;
        # A date may be today, and roll's direction follows it.
        roll) options="$records --market"; [[ $cur == -* ]] || { COMPREPLY=($(compgen -W "today next previous" -- "$cur")); return; } ;;
        *) options="$records --market"; [[ $cur == -* ]] || { COMPREPLY=($(compgen -W "today" -- "$cur")); return; } ;;
      esac ;;
    types | opname | terminal) options="--json" ;;
    lua) COMPREPLY=($(compgen -f -- "$cur")); [[ $cur == -* ]] && COMPREPLY=($(compgen -W "-i -e --help" -- "$cur")); return ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options $globals" -- "$cur"))
  fi
}

complete -F _ttbase ttbase
