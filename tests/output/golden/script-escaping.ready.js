   var $imgs = $('#$ID$').find('img').hide();
   var count_$ID$ = 0;
   var current_$ID$ = 0;
   $imgs.each(function(i)
   {
      var $img = $(this);
      $('<img/>').bind('load error', function()
      {
         ++count_$ID$;
         if (count_$ID$ === $imgs.length)
         {
            $imgs.show();
            $('#$ID$').montage(
            {
               margin: 0,
               minw: 70,
               minh: 20,
               maxh: 250,
               fillLastRow: false,
               alternateHeight: true,
               alternateHeightRange:
            {
                  min: 100,
                  max: 300
               }
            });
            var arrMontage = [
            { "src" : "http://example.com\\dir\\b&quot;.jpg", "href" : "http://example.com/?q=&quot;1&quot;\\x\x3C/a>", "target" : "", "alt" : "Back\\slash &quot;quote&quot;\r\nnew line", "title" : "Back\\slash \"quote\"\r\nnew line", "description" : "Ends \x3C/script> here\u2028and\u2029 two\x3Cbr>lines"},
            { "src" : "c.jpg", "href" : "http://x/\x00y", "target" : "_\x00top", "alt" : "Nul\x00 tab\x09 unit\x1F", "title" : "Nul\x00 tab\x09 unit\x1F", "description" : "Bell\x07\x00"}            ];
            $('#$ID$-loadmore').show().bind('click', function()
            {
               var newimgs = '';
               var start = current_$ID$;
               var end = Math.min(current_$ID$+1, arrMontage.length);
               for (var i = start; i < end; i++)
               {
                  newimgs += arrMontage[i].href ? '<a href="' + arrMontage[i].href + '" target="' + arrMontage[i].target + '">' : '<a>';
                  newimgs += '<img src="' + arrMontage[i].src + '" alt="' + arrMontage[i].alt + '"/>';
                  if (arrMontage[i].title || arrMontage[i].description)
                  {
                     newimgs += '<div class="caption">';
                     if (arrMontage[i].title)
                     {
                        newimgs += '<div class="title">' + arrMontage[i].title + '</div>';
                     }
                     if (arrMontage[i].description)
                     {
                        newimgs += '<div class="description">' + arrMontage[i].description + '</div>';
                     }
                     newimgs += '</div>';
                  }
                  newimgs += '</a>';
                  current_$ID$++;
               }
               if (current_$ID$ >= arrMontage.length)
               {
                  $('#$ID$-loadmore').hide();
               }
               var $newimages = $(newimgs);
               $newimages.imagesLoaded( function()
               {
                  $('#$ID$').append($newimages).montage('add', $newimages);
               });
            });
         }
      }).attr('src',$img.attr('src'));
   });
