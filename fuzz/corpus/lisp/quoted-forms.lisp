(|quoted ( symbol| "string with \" quote" {braces} ; comment
 007 1.5 0. .5 -3)