# fish completion for zelvorn-picker
complete -c zelvorn-picker -f
complete -c zelvorn-picker -l toggle -d 'Open or close the picker, starting an instance if none runs'
complete -c zelvorn-picker -l quit -d 'Tell the running instance to exit'
complete -c zelvorn-picker -l version -d 'Print the version and exit'
complete -c zelvorn-picker -l selftest -d 'Run the headless self-test and exit'
complete -c zelvorn-picker -l out -r -F -d 'Self-test report path (default stdout)'
complete -c zelvorn-picker -l diag -d 'Print display capabilities and exit'
complete -c zelvorn-picker -l render -r -F -d 'Paint the picker into this PNG and exit'
complete -c zelvorn-picker -l render-query -x -d 'Search text for --render'
complete -c zelvorn-picker -l render-settings -r -F -d 'Paint the settings pane into this PNG and exit'
complete -c zelvorn-picker -l render-settings-hex -x -d 'Accent field text for --render-settings'
complete -c zelvorn-picker -l render-screen -x -a '1920x1080 2560x1440 3840x2160 1366x768 1280x800' -d 'Paint as a WxH layer-shell overlay'
complete -c zelvorn-picker -s h -l help -d 'Print the option list'
